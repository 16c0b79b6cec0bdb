// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/users/session_windows.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include "core/users/html_export.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/foundation/dialogs.h"
#include "gui/users/key_errors_page.h"
#include "gui/users/tf_resultados.h"
#include "gui/users/tf_usuarios.h"
#include "platform/charts/progress_chart.h"
#include "platform/qt_text.h"

namespace teclora {

// commands_ stays null until attach. Until then the progress chart and the export do nothing, and
// the users dialog is not given a file.
SessionWindows::SessionWindows(WindowServices& services, Windows& windows)
    : services_(services), windows_(windows) {}

std::optional<UsersDialogAnswer> SessionWindows::usersDialog(UsersDialogMode mode) {
    TFUsuarios& dialog = windows_.usuarios();
    dialog.setMode(mode);
    // The users file name and store configuration are passed only when commands are attached.
    if (commands_) dialog.setUsersFile(commands_->usersFileName(), commands_->storeConfig());
    // exec blocks until the dialog closes. An answer exists only when it was accepted.
    const bool ok = dialog.exec() == QDialog::Accepted;
    std::optional<UsersDialogAnswer> answer;
    if (ok) answer = UsersDialogAnswer{dialog.name(), dialog.password()};
    dialog.editClave()->clear();  // the clear password lives no longer than the command
    return answer;
}

void SessionWindows::message(const std::string& text, MessageKind kind) {
    services_.dialogs.ShowMessageBox(text, kind);
}

// The dialogs' integer result is passed through unchanged; TFCargar reads 1 as the answer that
// allows replacing.
int SessionWindows::askYesNoCancel(const std::string& text) {
    return services_.dialogs.AskYesNoCancel(text);
}

std::optional<std::string> SessionWindows::inputBox(const std::string& title, const std::string& prompt) {
    const auto answer = services_.dialogs.inputBox(toQString(title), toQString(prompt), QString());
    // A cancelled input box gives nullopt, which is distinct from an accepted empty answer.
    if (!answer) return std::nullopt;
    return fromQString(*answer);
}

void SessionWindows::showLessonResults(const LessonResultsView& view, ResultsSource source) {
    TFResultados& window = windows_.resultados();
    // The results window is shared, so its callbacks are set again on every showing. Both act on
    // this object's attached commands.
    window.onProgress = [this] { showProgress(); };
    window.onExportCsv = [this] { exportCsv(); };
    window.load(view, source);
    // The window is modal: progress and export run from its buttons while exec is still waiting.
    window.exec();
}

void SessionWindows::showExamResults(const ExamHandOver& handOver) {
    windows_.resultadosExamen().showFromCourse(handOver);
}

void SessionWindows::showProgress() {
    if (!commands_) return;
    const Language& lang = services_.context.language;
    ProgressChartData data;
    data.windowTitle = toQString(lang.text(Txt::ProgressTitle)) + " - " + toQString(commands_->userName());
    data.axisLesson = toQString(lang.text(Txt::ProgressAxisLesson));
    data.seriesGrade = toQString(lang.text(Txt::ProgressSeriesGrade));
    data.seriesWordsPerMinute = toQString(lang.text(Txt::ProgressSeriesWordsPerMinute));
    data.seriesErrorPercent = toQString(lang.text(Txt::ProgressSeriesErrorPercent));
    data.closeCaption = toQString(lang.text(Txt::ButtonClose));
    // The errors of every stored lesson and of the saved position, on the keyboard of the language.
    std::vector<ErrorTally> tallies;
    // Each stored row gives one chart point and one tally. The saved position's tally is appended
    // after them, so there is one more tally than points.
    for (const ResultRow& r : commands_->storedResults()) {
        data.points.push_back({r.lesson, r.grade, r.wordsPerMinute, r.errorPercent});
        tallies.push_back(TallyFromText(r.tallyText));
    }
    tallies.push_back(TallyFromText(commands_->storedTally()));
    data.lessonsTab = toQString(lang.text(Txt::ProgressTabLessons));
    data.keyErrorsTab = toQString(lang.text(Txt::HeatMapTitle));
    // The factory copies the tallies and the language number. The page can therefore be built
    // later, whenever the chart window asks, without this function's locals.
    data.keyErrorsPage = [tallies, language = lang.value()](QWidget* parent) {
        return new KeyErrorsPage(tallies, language, parent);
    };
    // When the chart cannot be shown, the learner is told with an error message instead.
    if (!showProgressChart(&windows_.resultados(), data)) {
        services_.dialogs.ShowMessageBox(lang.text(Txt::ProgressChartsUnavailable), MessageKind::Error);
    }
}

void SessionWindows::exportCsv() {
    if (!commands_) return;
    const Language& lang = services_.context.language;
    FileDialogRequest request;
    request.title = toQString(lang.text(Txt::ExportCsvDialogTitle));
    request.filter = toQString(lang.text(Txt::FilterCsv));
    request.mustExist = false;
    request.defaultSuffix = "csv";
    request.initialFolder = QString::fromStdString(services_.context.dataFolder);
    // A cancelled file dialog ends the export before any CSV is composed.
    const auto chosen = services_.dialogs.saveFile(request);
    if (!chosen) return;
    const std::string csv = resultsCsv(commands_->userName(), commands_->storedResults(), lang.value());
    // A failed write reports the full chosen path. A successful one names only the file, without
    // its folder.
    if (!writeExportFile(chosen->toStdString(), csv)) {
        services_.dialogs.ShowMessageBox(exportFailedMessage(lang.value(), fromQString(*chosen)),
                                         MessageKind::Error);
        return;
    }
    services_.dialogs.ShowMessageBox(
        toQString(lang.text(Txt::CsvSavedInFile)) + QFileInfo(*chosen).fileName(), MessageKind::Information);
}

}  // namespace teclora

/*
 * Answers each dialog call from the queue filled by answer() and cancel(), after first recording
 * the call as a Request in asked_. Every asking method pushes its Request before it calls take, so
 * asked() lists a question even when no answer was waiting for it. take pops the front answer,
 * turns a Cancel into no result, and logs an empty queue or an answer of another alternative in
 * errors_, also giving no result. ShowMessageBox only records and consumes nothing, so no answer
 * is queued for a message.
 */
#include "gui/foundation/scripted_dialogs.h"

namespace teclora {

template <typename T>
std::optional<T> ScriptedDialogs::take(const char* what) {
    if (answers_.empty()) {
        errors_ << QStringLiteral("no answer queued for %1").arg(QLatin1String(what));
        return std::nullopt;
    }
    // The front answer is consumed even when its alternative is wrong, so one mismatch does not
    // shift the rest: later questions still take later answers.
    Answer a = std::move(answers_.front());
    answers_.pop_front();
    if (std::holds_alternative<Cancel>(a)) return std::nullopt;
    // get_if matches the exact alternative only, so an int queued for a file dialog is a mismatch
    // and is not converted.
    if (auto* v = std::get_if<T>(&a)) return *v;
    errors_ << QStringLiteral("wrong sort of answer queued for %1").arg(QLatin1String(what));
    return std::nullopt;
}

QStringList ScriptedDialogs::messages() const {
    QStringList out;
    for (const auto& r : asked_)
        if (r.what == Asked::Message || r.what == Asked::Question) out << r.text;
    return out;
}

void ScriptedDialogs::clear() {
    answers_.clear();
    asked_.clear();
    errors_.clear();
}

std::optional<QString> ScriptedDialogs::openFile(const FileDialogRequest& request) {
    asked_.push_back({Asked::OpenFile, request.title, {}, request.fileName, request, {}});
    return take<QString>("an open-file dialog");
}

std::optional<QString> ScriptedDialogs::saveFile(const FileDialogRequest& request) {
    asked_.push_back({Asked::SaveFile, request.title, {}, request.fileName, request, {}});
    return take<QString>("a save-file dialog");
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString& title, const QString& initialFolder) {
    FileDialogRequest r;
    r.title = title;
    r.initialFolder = initialFolder;
    asked_.push_back({Asked::ChooseFolder, title, {}, {}, r, {}});
    return take<QString>("a folder dialog");
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& caption, const QString& prompt,
                                                 const QString& defaultValue) {
    asked_.push_back({Asked::InputBox, caption, prompt, defaultValue, {}, {}});
    return take<QString>("an input box");
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& initial) {
    asked_.push_back({Asked::Color, {}, {}, initial.name(), {}, {}});
    return take<QColor>("a colour dialog");
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont& initial) {
    asked_.push_back({Asked::Font, {}, {}, initial.toString(), {}, {}});
    return take<QFont>("a font dialog");
}

std::optional<FontChoice> ScriptedDialogs::chooseFontAndColour(const QFont& initial, const QColor& colour) {
    // Recorded as Asked::Font, like chooseFont; only the colour field tells the two apart in
    // asked().
    Request asked{Asked::Font, {}, {}, initial.toString(), {}, {}};
    asked.colour = colour;
    asked_.push_back(asked);
    // A plain QFont at the front is accepted and paired with the colour passed in: a queued font
    // with colour red gives FontChoice{font, red}. A Cancel or an empty queue falls through to
    // take<FontChoice>, which gives no result for the Cancel and logs the empty queue.
    if (!answers_.empty() && std::holds_alternative<QFont>(answers_.front())) {
        if (const auto font = take<QFont>("a font dialog")) return FontChoice{*font, colour};
        return std::nullopt;
    }
    return take<FontChoice>("a font dialog");
}

void ScriptedDialogs::ShowMessageBox(const QString& text, MessageKind kind) {
    asked_.push_back({Asked::Message, {}, text, {}, {}, kind});
}

int ScriptedDialogs::AskYesNoCancel(const QString& text) {
    asked_.push_back({Asked::Question, {}, text, {}, {}, MessageKind::Confirmation});
    const auto a = take<int>("a Yes/No/Cancel question");
    // An int other than kAnswerYes or kAnswerNo, a Cancel, a mismatch or an empty queue all come
    // back as kAnswerCancel.
    return a && (*a == kAnswerYes || *a == kAnswerNo) ? *a : kAnswerCancel;
}

}  // namespace teclora

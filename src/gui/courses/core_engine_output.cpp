// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/core_engine_output.h"

#include <QTimer>

#include "core/courses/core_course.h"
#include "core/foundation/text_table.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/courses/core_window_panels.h"
#include "gui/exams/tf_resultados_examen.h"
#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"
#include "gui/users/tf_resultados.h"

namespace teclora {

// The services, windows and seconds' timer are held by reference, so they must outlive this
// object. The panels are attached later through setPanels; until then every call that goes through
// them does nothing.
CoreEngineOutput::CoreEngineOutput(WindowServices& services, Windows& windows, QTimer& seconds, Hooks hooks)
    : services_(services), windows_(windows), seconds_(seconds), hooks_(std::move(hooks)) {}

void CoreEngineOutput::playFeedback(std::string_view sound) {
    services_.context.feedback.PlayCoreFeedback(sound);
}

void CoreEngineOutput::showMessage(const std::string& text) {
    if (panels_) panels_->showMessage(text);
}

// Only the shown segment reaches the panels; the second argument is ignored.
void CoreEngineOutput::showSegments(const std::string& shown, const std::string&) {
    if (panels_) panels_->showLineToCopy(shown);
}

void CoreEngineOutput::showTyped(std::span<const TypedKey> record, int typedWidth) {
    if (panels_) panels_->showTyped(record, typedWidth);
}

void CoreEngineOutput::showArrow(bool visible) {
    if (panels_) panels_->showArrow(visible);
}

// The guides go straight to the hands and keyboard windows rather than through panels_, so they
// act even before the panels are set.
void CoreEngineOutput::guideHands(unsigned char next, bool fingerColours) {
    windows_.manos().MostrarDedo(next, fingerColours);
}

void CoreEngineOutput::guideKeyboard(unsigned char next, bool fingerColours) {
    windows_.teclado().ResaltarTecla(next, fingerColours);
}

// Any timer other than Seconds is ignored, by both start and stop.
void CoreEngineOutput::startTimer(EngineTimer timer) {
    if (timer == EngineTimer::Seconds) seconds_.start();  // the Core window has no idle timer
}

void CoreEngineOutput::stopTimer(EngineTimer timer) {
    if (timer == EngineTimer::Seconds) seconds_.stop();
}

void CoreEngineOutput::refreshStats(const StatsSnapshot& snapshot) {
    // The window's lineTotal hook decides how many lines the progress counts before the snapshot
    // is turned into the labels' texts.
    if (panels_) panels_->showStats(coreStats(snapshot, hooks_.lineTotal(snapshot)));
}

void CoreEngineOutput::showFullProgress() {
    if (panels_) panels_->showFullProgress();
}

void CoreEngineOutput::sessionReset() {
    // Without panels the hook is not called either, so the window's own reset happens only after
    // the panels have cleared the title and explanation.
    if (!panels_) return;
    panels_->clearText();
    hooks_.sessionReset();
}

void CoreEngineOutput::lessonFinished(const LessonEnd& end) {
    // The message line already says "Ha finalizado. " and the title.
    hooks_.textFinished();
    if (end.examResults) {
        windows_.resultadosExamen().showFromCore(*end.examResults);
    } else {
        // A copy, because the label prefix is cut from it. When the label starts with the
        // LabelUser text, only the rest is passed to the results window; otherwise it is passed
        // whole.
        std::string user = services_.context.userLabel;
        const std::string& prefix = services_.context.language.text(Txt::LabelUser);
        if (user.rfind(prefix, 0) == 0) user.erase(0, prefix.size());
        windows_.resultados().showFromCore(end, user);
    }
}

}  // namespace teclora

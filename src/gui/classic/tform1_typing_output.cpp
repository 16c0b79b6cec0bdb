// SPDX-License-Identifier: GPL-3.0-or-later
// The classic course window's lessons and what the typing engine shows through it: the segments and
// typed keys, the figures, the face, the sounds, the guides and the lesson's end.

#include "core/foundation/feedback_sounds.h"
#include "gui/app/window_services.h"
#include "gui/classic/explanation_panel.h"
#include "gui/classic/main_menu_on_demand.h"
#include "gui/classic/results_panel.h"
#include "gui/classic/tform1.h"
#include "gui/classic/typing_zone.h"
#include "gui/common/widget_colours.h"
#include "gui/foundation/dialogs.h"
#include "platform/plugins/plugin_libraries.h"
#include "platform/qt_text.h"

namespace teclora {

// ---------------------------------------------------------------------------------------------------
// Lessons

void TForm1::SelectLesson(int index) {
    // The content picks the lesson at `index` and returns its start data; `startLesson` then hands
    // it to the engine and updates the menu and the explanation.
    startLesson(content_->selectLesson(index));
}

// Builds the engine's session from the lesson's working lines, exam flag, number and label, adds
// the content's lesson count and set index, and starts it. Only after that does it tick the menu
// item and show the explanation.
void TForm1::startLesson(const LessonStart& start) {
    SessionStart s;
    s.lines = start.workingLines;
    s.exam = start.examMode;
    s.lessonNumber = start.lessonNumber;
    s.lessonCount = content_->lessonCount();
    s.setIndex = content_->setIndex();
    s.lessonLabel = start.label;
    engine_.startSession(std::move(s));
    // Only lessons numbered 1 or more, and never in exam mode, are ticked in the lessons menu;
    // exams and lesson numbers below 1 leave the menu as it was.
    if (start.lessonNumber >= 1 && !start.examMode) mainMenu_->checkLesson(start.lessonNumber);
    showExplanation();
}

void TForm1::showExplanation() {
    const LessonStart& cur = content_->current();
    // The label's line breaks become spaces and its runs of whitespace collapse, so the title
    // reads as one line. The explanation keeps its lines. The lesson shown is read from
    // `content_->current()`, not from the `start` passed to `startLesson`.
    explanation_->showLesson(multiline(cur.label).replace(QChar('\n'), QChar(' ')).simplified(),
                             multiline(content_->explanation()));
    results_->setTopic(toQString(cur.label));
}

// ---------------------------------------------------------------------------------------------------
// What the engine shows

void TForm1::playFeedback(std::string_view sound) {
    // The two sound options are read at each call, so toggling them takes effect on the next key.
    // `feedbackSoundAllowed` decides from them whether this sound may play.
    SoundSwitches switches;
    switches.keySound = optionAction(ClassicOption::ConSonidoTeclas)->isChecked();
    switches.errorSound = optionAction(ClassicOption::ConSonidoErrores)->isChecked();
    if (feedbackSoundAllowed(sound, switches)) services_.sounds.play(SoundModule::Program, sound, false);
}

void TForm1::showMessage(const std::string& text) {
    // Like the segment, typed-key and arrow calls below, this is dropped while `built_` is false,
    // so engine output before the window is built does nothing.
    if (built_) zone_->showMessage(toQString(text));
}

void TForm1::showSegments(const std::string& shown, const std::string& next) {
    if (!built_) return;
    zone_->showSegments(toQString(shown), toQString(next));
}

void TForm1::showTyped(std::span<const TypedKey> record, int typedWidth) {
    if (!built_) return;
    zone_->showTyped(record, typedWidth);
}

void TForm1::showArrow(bool visible) {
    if (built_) zone_->showArrow(visible);
}

void TForm1::guideHands(unsigned char next, bool fingerColours) {
    guides_->MostrarDedo(next, fingerColours);
}

void TForm1::guideKeyboard(unsigned char next, bool fingerColours) {
    guides_->ResaltarTecla(next, fingerColours);
}

void TForm1::readLetter(unsigned char ch) {
    // A letter is read aloud only when the letter plugin is loaded and the engine's `readLetters`
    // option is on; otherwise the call does nothing.
    if (letterPlugin_ && engine_.options.readLetters) services_.plugins->readLetter(ch);
}

// `EngineTimer::Seconds` drives `timerPPM_`; any other timer value drives `timerDespistados_`.
void TForm1::startTimer(EngineTimer timer) {
    (timer == EngineTimer::Seconds ? timerPPM_ : timerDespistados_).start();
}

void TForm1::stopTimer(EngineTimer timer) {
    (timer == EngineTimer::Seconds ? timerPPM_ : timerDespistados_).stop();
}

void TForm1::workTyped() {
    // Any typed work marks the session as unsaved.
    session_->setWorkSaved(false);
}

void TForm1::refreshStats(const StatsSnapshot& snapshot) {
    if (!built_) return;
    // `RefreshStats` turns the engine's snapshot into display figures in the current language,
    // sized to the results panel's progress widths. The face changes only when the display carries
    // one.
    const StatsDisplay d =
        RefreshStats(snapshot, services_.context.language.value(), results_->progressWidths());
    results_->showFigures(d);
    if (d.face) setFace(*d.face);
}

void TForm1::setFace(Face face) {
    // The face is kept in `face_` as well as shown, with the faces of the current classic
    // appearance.
    face_ = face;
    results_->setFace(face, appearanceValues(classic_).faces);
}

void TForm1::showFullProgress() {
    if (!built_) return;
    results_->showFullProgress();
}

void TForm1::showPause() {
    services_.dialogs.ShowMessageBox(toQString(services_.context.language.text(Txt::MsgProgramPaused)),
                                     MessageKind::Information);
}

void TForm1::sessionReset() {
    // Clears the explanation and the results topic; `startLesson` fills them again through
    // `showExplanation`.
    if (!built_) return;
    explanation_->clear();
    results_->setTopic(QString());
}

void TForm1::lessonFinished(const LessonEnd& end) {
    // The finished-lesson count rises before the session handles the end.
    ++lessonsFinished_;
    // Results shown, stored for a logged-in user, then the next lesson (or the engine's reset).
    command([this, &end] { session_->lessonFinished(end); }, false);
}

}  // namespace teclora

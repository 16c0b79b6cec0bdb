#pragma once
// Everything the typing engine asks its window to show or do goes through this one interface.

#include <span>
#include <string>
#include <string_view>

#include "core/classic/lesson_end.h"
#include "core/classic/segments.h"
#include "core/classic/stats_display.h"

namespace teclora {

enum class EngineTimer {
    Seconds,  // TimerPPM, 1000 ms: counts typing time
    Idle,     // TimerDespistados, 6000 ms: stops the clock after a pause without keys
};

class TypingOutput {
  public:
    virtual ~TypingOutput() = default;

    // "ACIERTO" or "FALLO" (the sound switches decide whether it is heard).
    virtual void playFeedback(std::string_view sound) = 0;
    // The message line (LabelError); empty clears it.
    virtual void showMessage(const std::string& text) = 0;
    // The shown segment (LabelACopiar) and the next one (LabelSiguiente).
    virtual void showSegments(const std::string& shown, const std::string& next) = 0;
    // The typed record of the displayed segment, to paint; the arrow goes `typedWidth` pixels in.
    virtual void showTyped(std::span<const TypedKey> record, int typedWidth) = 0;
    virtual void showArrow(bool visible) = 0;
    // Guide calls with the next character to type, 0 when none: hands (MostrarDedo) and keyboard
    // (ResaltarTecla); each only while its guide option is on.
    virtual void guideHands(unsigned char next, bool fingerColours) = 0;
    virtual void guideKeyboard(unsigned char next, bool fingerColours) = 0;
    // The letter to read aloud (letter reading on and a next character).
    virtual void readLetter(unsigned char ch) = 0;
    // Start (or restart) and stop a timer.
    virtual void startTimer(EngineTimer timer) = 0;
    virtual void stopTimer(EngineTimer timer) = 0;
    // RefreshStats: the figures changed (build the captions with RefreshStats of stats_display.h).
    virtual void refreshStats(const StatsSnapshot& snapshot) = 0;
    // At the end of a text: both progress displays full.
    virtual void showFullProgress() = 0;
    // Escape or the pause command: show the pause window (the timers are already stopped).
    virtual void showPause() = 0;
    // The session was reset: clear the explanation panel, the lesson labels, the loaded-file path.
    virtual void sessionReset() = 0;
    // The text ended: show the results, store them, then do what `end.next` says. With
    // AfterLesson::Reset the engine resets itself afterwards, unless a new session was started here.
    virtual void lessonFinished(const LessonEnd& end) = 0;
    // The learner typed in the text: from now on the work is not saved. Called before the key is
    // judged, so that a lesson that ends on this key is saved after it.
    virtual void workTyped() {}
};

// Does nothing: a base for outputs that need only a few of the calls.
class NullTypingOutput : public TypingOutput {
  public:
    void playFeedback(std::string_view) override {}
    void showMessage(const std::string&) override {}
    void showSegments(const std::string&, const std::string&) override {}
    void showTyped(std::span<const TypedKey>, int) override {}
    void showArrow(bool) override {}
    void guideHands(unsigned char, bool) override {}
    void guideKeyboard(unsigned char, bool) override {}
    void readLetter(unsigned char) override {}
    void startTimer(EngineTimer) override {}
    void stopTimer(EngineTimer) override {}
    void refreshStats(const StatsSnapshot&) override {}
    void showFullProgress() override {}
    void showPause() override {}
    void sessionReset() override {}
    void lessonFinished(const LessonEnd&) override {}
};

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the typing engine shows in the Core window: the panels, the guides, the seconds' timer, the
// feedback sounds and, at the end of a text, the results windows. The window's own state is reached
// through three hooks.

#include <functional>

#include "core/classic/typing_output.h"

class QTimer;

namespace teclora {

struct WindowServices;
class Windows;
class CoreWindowPanels;

class CoreEngineOutput : public TypingOutput {
  public:
    struct Hooks {
        std::function<int(const StatsSnapshot&)> lineTotal;  // the lines the progress counts
        std::function<void()> sessionReset;                  // after the panels have cleared the text
        std::function<void()> textFinished;                  // before the results show
    };
    CoreEngineOutput(WindowServices& services, Windows& windows, QTimer& seconds, Hooks hooks);
    // The panels once built; until then nothing is painted.
    void setPanels(CoreWindowPanels* panels) { panels_ = panels; }

    void playFeedback(std::string_view sound) override;
    void showMessage(const std::string& text) override;
    void showSegments(const std::string& shown, const std::string& next) override;
    void showTyped(std::span<const TypedKey> record, int typedWidth) override;
    void showArrow(bool visible) override;
    void guideHands(unsigned char next, bool fingerColours) override;
    void guideKeyboard(unsigned char next, bool fingerColours) override;
    void readLetter(unsigned char) override {}
    void startTimer(EngineTimer timer) override;
    void stopTimer(EngineTimer timer) override;
    void refreshStats(const StatsSnapshot& snapshot) override;
    void showFullProgress() override;
    void showPause() override {}
    void sessionReset() override;
    void lessonFinished(const LessonEnd& end) override;

  private:
    WindowServices& services_;
    Windows& windows_;
    QTimer& seconds_;
    Hooks hooks_;
    CoreWindowPanels* panels_ = nullptr;
};

}  // namespace teclora

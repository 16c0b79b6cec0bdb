// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "¿Qué tal estás de memoria?": pick letters (1) or words (2); a sequence shows on keycaps for a
// moment, then is typed back from memory. Typed text goes through the program's key translation, so
// an accented vowel from a dead key or an input method counts as that letter.

#include <memory>
#include <random>

#include "memory_game.h"
#include "pastime_window.h"

namespace teclora {
class TypingKeys;
}

namespace teclora::pastimes {

class MemoriaBoard;

class TFMemoria : public PastimeWindow {
    Q_OBJECT
  public:
    TFMemoria(PastimeContext& context, QWidget* parent = nullptr);
    ~TFMemoria() override;

    // Nothing until a mode is chosen.
    const MemoryGame* game() const { return game_.get(); }
    // The typed character (CP1252, or 13 Enter, 27 Escape, -1 outside the code page).
    void FormKeyPress(int ch);
    // The sequence's time on view is up (the show timer's tick).
    void ShowTimerTimer();
    // The pause between rounds is over (the round timer's tick).
    void RoundTimerTimer();
    void playAgain() override;
    // The same cards or sequences again (tests replay a game).
    void seed(unsigned value) { random_.seed(value); }

    QTimer* showTimer() const { return showTimer_; }
    QTimer* roundTimer() const { return roundTimer_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class MemoriaBoard;
    void start(MemoryMode mode);
    void beginShowing();
    void finishGame();
    void refresh();
    std::string recordKey() const;

    std::mt19937 random_;
    std::unique_ptr<MemoryGame> game_;
    MemoryMode mode_ = MemoryMode::Letters;
    MemoriaBoard* board_ = nullptr;
    QTimer* showTimer_ = nullptr;
    QTimer* roundTimer_ = nullptr;
    QTimer* barTimer_ = nullptr;
    TypingKeys* keys_ = nullptr;  // owned by the window
    bool newRecord_ = false;
    int wrongAt_ = -1;  // the keycap of a wrong key, shown until the next round
    int wrongChar_ = 0;
};

}  // namespace teclora::pastimes

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tetris: the falling-blocks pastime. Enter or Space starts; the arrows move (Up turns), Z turns the
// other way, Down drops a row, Space drops to the bottom. The next piece shows beside the well; the
// high score is kept. The rules live in rules/tetris.h.

#include <QRegion>
#include <optional>

#include "core/foundation/random.h"
#include "pastime_window.h"
#include "rules/tetris.h"

namespace teclora::pastimes {

class TFTetris : public PastimeWindow {
    Q_OBJECT
  public:
    explicit TFTetris(PastimeContext& context, QWidget* parent = nullptr);
    ~TFTetris() override;

    Tetris& game() { return game_; }
    bool started() const { return started_; }
    QWidget* board() const { return board_; }
    QTimer* timerCaida() const { return timerCaida_; }
    // The high score as last read from the store.
    std::optional<int> best() const { return best_; }

    void start();
    void playAgain() override;
    // One gravity step.
    void TimerCaidaTimer();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void pauseChanged(bool paused) override;

  private:
    void afterStep(const TetrisStep& step);
    void afterMove();
    // Repaints where the falling piece was and where it is now.
    void repaintPiece();
    void refreshTexts(bool readBest = false);

    RandomGenerator random_;
    Tetris game_;
    QWidget* board_ = nullptr;
    QTimer* timerCaida_ = nullptr;
    bool started_ = false;
    bool newRecord_ = false;
    QRegion shownPiece_;
    std::optional<int> best_;
};

}  // namespace teclora::pastimes

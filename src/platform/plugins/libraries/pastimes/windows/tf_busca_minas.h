// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Buscaminas: the minesweeper pastime. Three sizes; the mouse (left opens, right flags) or the
// keyboard (arrows move the cursor, Space or Enter opens, F or B flags, 1 2 3 choose the size) plays
// it. The clock runs from the first opening while the game is shown and not paused; the best time of
// each size is kept. The rules live in rules/minesweeper.h.

#include <QPointer>

#include "core/foundation/random.h"
#include "pastime_window.h"
#include "rules/minesweeper.h"

class QPushButton;

namespace teclora::pastimes {

class TFBuscaMinas : public PastimeWindow {
    Q_OBJECT
  public:
    explicit TFBuscaMinas(PastimeContext& context, QWidget* parent = nullptr);
    ~TFBuscaMinas() override;

    Minesweeper& game() { return game_; }
    MineSize size() const { return size_; }
    void chooseSize(MineSize size);
    void playAgain() override;

    // The playing field ("PBTablero") and where a cell lies in it.
    QWidget* board() const;
    QRect cellRect(int column, int row) const;
    // The face above the field that starts a new game.
    QRect faceRect() const;
    QTimer* timerReloj() const { return timerReloj_; }

    // One second of play.
    void TimerRelojTimer();
    // What a click or key does to a cell.
    void openCell(int column, int row);
    void flagCell(int column, int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void pauseChanged(bool paused) override;

  private:
    void afterAction(const MineAction& action);
    void refreshTexts();
    void resizeBoard();

    RandomGenerator random_;
    Minesweeper game_;
    MineSize size_ = MineSize::Small;
    QWidget* board_ = nullptr;
    QPushButton* sizeButtons_[3] = {};
    QTimer* timerReloj_ = nullptr;
    bool newRecord_ = false;
};

}  // namespace teclora::pastimes

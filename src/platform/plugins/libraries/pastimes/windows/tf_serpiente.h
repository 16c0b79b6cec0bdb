// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// La serpiente: the snake pastime. The arrows steer it, and so do four letters of the learner's
// choice (W A S D at first), set in the window and kept; the first steering key starts a game, Space
// pauses it. The high score is kept. The rules live in rules/snake.h.

#include <optional>

#include "core/foundation/random.h"
#include "pastime_window.h"
#include "rules/snake.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace teclora::pastimes {

class TFSerpiente : public PastimeWindow {
    Q_OBJECT
  public:
    static constexpr int kColumns = 24;
    static constexpr int kRows = 17;

    explicit TFSerpiente(PastimeContext& context, QWidget* parent = nullptr);
    ~TFSerpiente() override;

    Snake& game() { return game_; }
    bool started() const { return started_; }
    const SnakeKeys& keys() const { return keys_; }
    QWidget* board() const { return board_; }
    QTimer* timerPaso() const { return timerPaso_; }
    std::optional<int> best() const { return best_; }

    void playAgain() override;
    // One crawl step.
    void TimerPasoTimer();
    // "Usar" (or Enter in the letters box): takes the letters typed there; a clear word when they are
    // not four different letters, and the letters in use stay.
    bool BtnUsarTeclasClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void pauseChanged(bool paused) override;

  private:
    void steer(Heading heading);
    void refreshTexts(bool readBest = false);
    void setKeysEditable(bool editable);

    RandomGenerator random_;
    Snake game_;
    SnakeKeys keys_;
    QWidget* board_ = nullptr;
    QLineEdit* editTeclas_ = nullptr;
    QPushButton* btnUsarTeclas_ = nullptr;
    QLabel* labelTeclas_ = nullptr;
    QTimer* timerPaso_ = nullptr;
    bool started_ = false;
    std::optional<int> best_;
};

}  // namespace teclora::pastimes

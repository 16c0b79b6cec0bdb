// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFLetraEscurridiza: one big letter pops up at a random place; press it before the next one comes.
// The rules live in core/games/single_letter_games.h.

#include "gui/games/letter_game_window.h"

namespace teclora {

class TFLetraEscurridiza : public LetterGameWindow {
    Q_OBJECT
  public:
    explicit TFLetraEscurridiza(WindowServices& services, QWidget* parent = nullptr);

    SlipperyLetter& game() { return game_; }
    // Where the letter is drawn (LabelLetra's rectangle).
    QRect letterRect() const { return letterRect_; }
    // Where the letter may stand: clear of the message and the scores.
    static QRect letterField();

  protected:
    void startGame() override { game_.start(); }
    GameEvents tickGame(const LetterGameSetup& setup) override { return game_.tick(setup); }
    GameEvents keyGame(char ch, const LetterGameSetup&) override;
    void stopGame() override { game_.stop(); }
    bool gameRunning() const override { return game_.running(); }
    const GameScore& score() const override { return game_.score(); }
    int gameInterval() const override { return game_.interval(); }
    void afterTick() override;
    void buildGame() override;
    void clearPlayArea() override { shown_ = false; }
    bool paintGame(QPainter& painter, qint64 nowMs) override;

  private:
    SlipperyLetter game_;
    QLabel* labelMensaje_ = nullptr;
    QRect letterRect_;
    QPointF baseline_;
    bool shown_ = false;
    qint64 shownAt_ = 0;
    qint64 hitAt_ = -1;
};

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFLetraNavegante: letters sail in from the right and join a bobbing row; type the row from its left
// end before it reaches the left side. The rules live in core/games/single_letter_games.h.

#include "gui/games/letter_game_window.h"

namespace teclora {

class TFLetraNavegante : public LetterGameWindow {
    Q_OBJECT
  public:
    explicit TFLetraNavegante(WindowServices& services, QWidget* parent = nullptr);

    NavigatingLetter& game() { return game_; }
    // The ink of the row's letters where they stand now (empty with no row), in window coordinates.
    QRectF rowInkRect() const;

  protected:
    void startGame() override;
    GameEvents tickGame(const LetterGameSetup& setup) override;
    GameEvents keyGame(char ch, const LetterGameSetup& setup) override;
    void stopGame() override { game_.stop(); }
    bool gameRunning() const override { return game_.running(); }
    const GameScore& score() const override { return game_.score(); }
    int gameInterval() const override { return game_.interval(); }
    void buildGame() override;
    void applyGameLanguage() override;
    void clearPlayArea() override;
    bool paintGame(QPainter& painter, qint64 nowMs) override;

  private:
    // Notes what changed in the row for the animation.
    void noteRow(const std::string& before, int topBefore);

    NavigatingLetter game_;
    QLabel* labelNavegante_ = nullptr;
    // Animation: the row slides left as a letter joins, bobs smoothly, and a typed letter pops.
    qreal slideFrom_ = 0;
    qint64 slideAt_ = -1;
    int topFrom_ = 0;
    qint64 bobAt_ = -1;
    QPointF popCentre_;
    QString popLetter_;
    qint64 popAt_ = -1;
};

}  // namespace teclora

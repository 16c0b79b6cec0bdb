// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The falling-blocks game: the seven four-square pieces fall into a well ten squares wide; a full row
// clears and scores; every ten rows the level rises and the pieces fall faster. Rotation follows the
// usual rotation system with its wall kicks, so a piece against a wall or the stack still turns.

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "random_source.h"

namespace teclora::pastimes {

enum class Tetromino { I, O, T, S, Z, J, L };
inline constexpr int kTetrominoCount = 7;

struct Square {
    int x;
    int y;  // down is positive
    bool operator==(const Square&) const = default;
};

// The four squares of a piece in rotation state 0..3 (0 as it appears, 1 turned clockwise...), in its
// box: 4x4 for I, 3x3 for J L S T Z; O sits in the middle of a 4-wide box and never changes.
std::array<Square, 4> tetrominoSquares(Tetromino piece, int rotation);
// The offsets tried, in order, when `piece` turns from state `from` to `to` (adjacent states), in
// squares, down positive.
std::array<Square, 5> tetrominoKicks(Tetromino piece, int from, int to);

// Points for clearing 1..4 rows at once at `level`; 0 otherwise.
int lineClearPoints(int rows, int level);
// Milliseconds between two gravity steps at `level` (1 is the slowest); never below a floor.
int gravityMs(int level);

// What a move or step did, for the window's sounds and repaint.
struct TetrisStep {
    bool moved = false;
    bool locked = false;
    int rowsCleared = 0;
    bool gameOver = false;
};

class Tetris {
  public:
    static constexpr int kWidth = 10;
    static constexpr int kVisibleRows = 20;
    static constexpr int kHiddenRows = 2;  // above the visible well, where pieces appear
    static constexpr int kRows = kVisibleRows + kHiddenRows;
    static constexpr int kLinesPerLevel = 10;
    static constexpr int kMaxLevel = 20;
    // How long a piece resting on the stack may still slide before it locks.
    static constexpr int kLockDelayMs = 500;

    explicit Tetris(RandomBelow random);

    // A new game: empty well, score 0, level 1, a fresh bag of pieces.
    void reset();

    bool moveLeft() { return shift(-1); }
    bool moveRight() { return shift(1); }
    bool rotate(bool clockwise);
    // One row down at the player's wish: a point per row.
    TetrisStep softDrop();
    // Straight to the bottom and locked: two points per row.
    TetrisStep hardDrop();
    // Gravity: one row down, or the piece locks when it rests on something.
    TetrisStep step();
    // Milliseconds to the next gravity step: the level's pace, or the lock delay when resting.
    int nextStepMs() const;

    bool gameOver() const { return gameOver_; }
    int score() const { return score_; }
    int lines() const { return lines_; }
    int level() const { return level_; }

    Tetromino current() const { return current_; }
    Tetromino next() const { return queue_.front(); }
    int pieceX() const { return x_; }
    int pieceY() const { return y_; }
    int rotation() const { return rotation_; }
    // The falling piece's squares in the well.
    std::array<Square, 4> pieceSquares() const { return squaresAt(x_, y_, rotation_); }
    // Where a hard drop would put the piece (its top-left row).
    int ghostY() const;
    bool resting() const;

    // 0 for an empty square, else 1 + the Tetromino that left it there. Outside the well: -1.
    int at(int x, int y) const;
    // Squares changed since the last call by anything but the falling piece (locks, clears, reset).
    bool takeWellChanged();

    // For tests and demonstrations: a row of the well from text ('.' empty, anything else filled),
    // counted from the top of the well including the hidden rows; and the falling piece chosen.
    void setRow(int y, std::string_view squares);
    void setPiece(Tetromino piece, int x, int y, int rotation = 0);
    void setLevel(int level) { level_ = level; }
    // The well as text, visible rows only, with the falling piece as '@'.
    std::string picture() const;

  private:
    bool shift(int dx);
    bool fits(int x, int y, int rotation) const;
    std::array<Square, 4> squaresAt(int x, int y, int rotation) const;
    TetrisStep lock();
    void spawn();
    void refillQueue();

    RandomBelow random_;
    std::array<std::array<int, kWidth>, kRows> well_{};
    std::deque<Tetromino> queue_;
    Tetromino current_ = Tetromino::T;
    int x_ = 0;
    int y_ = 0;
    int rotation_ = 0;
    int score_ = 0;
    int lines_ = 0;
    int level_ = 1;
    bool gameOver_ = false;
    bool wellChanged_ = true;
};

}  // namespace teclora::pastimes

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The snake: it crawls one square per step inside a walled field, turns at the player's keys, grows by
// one square for every fruit it eats and crawls faster as it grows. Running into a wall or into itself
// ends the game.

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "random_source.h"

namespace teclora::pastimes {

enum class Heading { Up, Down, Left, Right };

struct SnakeSquare {
    int x;
    int y;  // down is positive
    bool operator==(const SnakeSquare&) const = default;
};

// The four letter keys that steer besides the arrows, in the order up, left, down, right.
struct SnakeKeys {
    char up = 'W';
    char left = 'A';
    char down = 'S';
    char right = 'D';
};
// Reads four distinct letters (a to z, ñ as its CP1252 byte, any case; spaces ignored), as the
// window's setting holds them; nothing when the text is not that.
std::optional<SnakeKeys> parseSnakeKeys(std::string_view text);
std::string snakeKeysText(const SnakeKeys& keys);
// The learner's letters, kept in the INI file at `path` (the pastimes' scores file) under
// [Serpiente] Teclas; the usual W A S D when there are none or the file holds anything else.
SnakeKeys loadSnakeKeys(const std::string& path);
// False when the file cannot be written (the letters still work for this game).
bool saveSnakeKeys(const std::string& path, const SnakeKeys& keys);
// The heading a CP1252 character steers to with `keys`, in either case.
std::optional<Heading> snakeKeyHeading(const SnakeKeys& keys, char character);

struct SnakeStep {
    bool moved = false;
    bool ate = false;
    bool crashed = false;
    bool filled = false;  // the snake fills the field: nothing left to eat, a win
};

class Snake {
  public:
    static constexpr int kStartLength = 3;
    static constexpr int kPointsPerFruit = 10;
    static constexpr int kFruitsPerLevel = 5;
    static constexpr int kFirstStepMs = 180;
    static constexpr int kStepMsPerLevel = 15;
    static constexpr int kFastestStepMs = 60;

    Snake(int columns, int rows, RandomBelow random);

    // A new game: a short snake in the middle heading right, a fruit somewhere free.
    void reset();
    // Asks for a turn, carried out on the coming steps in order; a reversal onto its own neck is
    // ignored. Up to two turns wait, so two quick keys make a U-turn.
    bool turn(Heading heading);
    SnakeStep step();
    // Milliseconds between steps: shorter every few fruits.
    int stepMs() const;

    bool over() const { return crashed_ || filled_; }
    bool crashed() const { return crashed_; }
    int score() const { return score_; }
    int fruitsEaten() const { return eaten_; }
    int level() const { return 1 + eaten_ / kFruitsPerLevel; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int length() const { return static_cast<int>(body_.size()); }
    Heading heading() const { return heading_; }
    // Head first.
    const std::deque<SnakeSquare>& body() const { return body_; }
    SnakeSquare fruit() const { return fruit_; }
    bool hasFruit() const { return hasFruit_; }

    // For tests and demonstrations: the snake laid on the given squares (head first) and the fruit set.
    void place(std::deque<SnakeSquare> body, Heading heading);
    void setFruit(SnakeSquare square);
    std::string picture() const;

  private:
    bool occupied(SnakeSquare square) const;
    void placeFruit();

    int columns_;
    int rows_;
    RandomBelow random_;
    std::deque<SnakeSquare> body_;
    std::deque<Heading> turns_;
    Heading heading_ = Heading::Right;
    SnakeSquare fruit_{0, 0};
    bool hasFruit_ = false;
    int score_ = 0;
    int eaten_ = 0;
    bool crashed_ = false;
    bool filled_ = false;
};

}  // namespace teclora::pastimes

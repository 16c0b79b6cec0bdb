// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The slippery letter (one big letter to press before the next one comes) and the navigating letter
// (a row that grows from the right and is typed from its left end). Each model is driven by its
// timer's ticks and the typed keys; the window only draws the state and plays the sounds it is told.

#include <functional>
#include <string>

#include "core/foundation/random.h"
#include "core/games/game_letters.h"

namespace teclora {

// What the options panel holds when a tick or a key needs it.
struct LetterGameSetup {
    LetterChoiceOptions letters;
    GameLevel level = GameLevel::Novato;
    int language = 0;
};

class SlipperyLetter {
  public:
    static constexpr int kInitialInterval = 1500;

    explicit SlipperyLetter(RandomGenerator& random) : random_(random) {}

    // ButtonComenzarClick: scores to 0; the interval of the last game stays until the first tick.
    void start();
    // Timer1Timer: judge the letter on show (not on a game's first tick), set the interval, show a
    // new letter.
    GameEvents tick(const LetterGameSetup& setup);
    // A typed key while the game runs and a letter is on show; other keys are ignored.
    GameEvents key(char ch);
    // ButtonTerminarClick: the scores stay.
    void stop() { running_ = false; }

    bool running() const { return running_; }
    // The letter on show (0 before the first one) and whether it was hit (drawn red).
    char letter() const { return letter_; }
    bool letterHit() const { return hit_; }
    int interval() const { return interval_; }
    const GameScore& score() const { return score_; }

    // Where the new letter goes: left in [0, clientWidth - letterWidth), top in
    // [0, clientHeight - letterHeight - bottomPanelHeight).
    struct Place {
        int left;
        int top;
    };
    Place place(int clientWidth, int clientHeight, int letterWidth, int letterHeight, int bottomPanelHeight);
    // A place for the letter's box wholly inside a field of the play area kept clear of the texts (at
    // the field's corner when the box is the larger).
    Place placeInField(int fieldLeft, int fieldTop, int fieldWidth, int fieldHeight, int letterWidth,
                       int letterHeight);

  private:
    RandomGenerator& random_;
    GameScore score_;
    int interval_ = kInitialInterval;
    bool running_ = false;
    bool firstTick_ = true;
    char letter_ = 0;
    bool hit_ = false;
};

class NavigatingLetter {
  public:
    static constexpr int kInitialInterval = 600;
    // The width of a row of letters as drawn.
    using RowWidth = std::function<int(const std::string& row)>;

    NavigatingLetter(RandomGenerator& random, RowWidth rowWidth, int clientWidth)
        : random_(random), rowWidth_(std::move(rowWidth)), clientWidth_(clientWidth) {}

    // ButtonComenzarClick: scores to 0, the row cleared.
    void start();
    // Timer1Timer: a letter joins the row at the right, the row bobs, the interval follows the
    // total; the game ends when the row is as wide as the window.
    GameEvents tick(const LetterGameSetup& setup);
    // A typed key while the game runs: first the row is topped up to two letters (as ticks do;
    // the key is ignored if that ends the game), then the key is judged against its first letter.
    GameEvents key(char ch, const LetterGameSetup& setup);
    void stop() { running_ = false; }

    bool running() const { return running_; }
    const std::string& row() const { return row_; }
    // The row's top for the bobbing counter, which runs for the whole program run.
    int rowTop() const;
    int interval() const { return interval_; }
    const GameScore& score() const { return score_; }

  private:
    RandomGenerator& random_;
    RowWidth rowWidth_;
    int clientWidth_;
    GameScore score_;
    std::string row_;
    int interval_ = kInitialInterval;
    long long bobCounter_ = 0;
    bool running_ = false;
};

}  // namespace teclora

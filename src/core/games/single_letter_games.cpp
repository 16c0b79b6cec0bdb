// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/games/single_letter_games.h"

#include "core/foundation/feedback_sounds.h"
#include "core/games/letter_game_intervals.h"

namespace teclora {
namespace {

// A pool problem stops the game before anything is shown.
GameEvents refusal(PoolProblem problem) {
    GameEvents events;
    events.refused = problem;
    // Marks the game as ended, so the window stops as well as showing the refusal.
    events.ended = true;
    return events;
}

}  // namespace

void SlipperyLetter::start() {
    score_ = {};
    running_ = true;
    // Nothing is on show yet, so the next tick must not judge a letter.
    firstTick_ = true;
    letter_ = 0;
    hit_ = false;
}

GameEvents SlipperyLetter::tick(const LetterGameSetup& setup) {
    GameEvents events;
    if (!running_) return events;
    // Each later tick judges the previous letter. A hit scores one positive point however often it
    // was pressed; no hit scores a negative point.
    if (!firstTick_) {
        if (hit_) {
            ++score_.positive;
        } else {
            ++score_.negative;
            events.sounds.push_back(kSoundMiss);
        }
    }
    // The highest total is noted before the interval is chosen from the new total.
    score_.noteHighest();
    // For example, a total of 0 falls in the -10 to 4 band, giving 2000 + 1000 = 3000 ms at
    // Novato.
    interval_ = nextInterval(slipperyBaseInterval(score_.total()), setup.level, interval_);
    const LetterChoice choice = chooseLetter(setup.letters, setup.language, random_);
    if (choice.problem != PoolProblem::None) {
        running_ = false;
        GameEvents refused = refusal(choice.problem);
        // The miss sound from judging the last letter is kept, ahead of the refusal.
        refused.sounds = events.sounds;
        return refused;
    }
    letter_ = choice.letter;
    hit_ = false;
    firstTick_ = false;
    return events;
}

GameEvents SlipperyLetter::key(char ch) {
    GameEvents events;
    // Before the first tick no letter is on show, so keys are ignored.
    if (!running_ || letter_ == 0) return events;
    // A wrong key only sounds. A later right key still marks the letter as hit.
    if (sameLetter(ch, letter_)) {
        hit_ = true;  // counted once, at the next tick
        events.sounds.push_back(kSoundHit);
    } else {
        events.sounds.push_back(kSoundMiss);
    }
    return events;
}

SlipperyLetter::Place SlipperyLetter::place(int clientWidth, int clientHeight, int letterWidth,
                                            int letterHeight, int bottomPanelHeight) {
    const int left = random_.below(clientWidth - letterWidth);
    const int top = random_.below(clientHeight - letterHeight - bottomPanelHeight);
    return {left, top};
}

SlipperyLetter::Place SlipperyLetter::placeInField(int fieldLeft, int fieldTop, int fieldWidth,
                                                   int fieldHeight, int letterWidth, int letterHeight) {
    // below(n) draws 0..n-1: one more than the free room, so both edges can be reached.
    const int left = fieldLeft + random_.below(fieldWidth - letterWidth + 1);
    // For example, a field 100 wide with a letter 30 wide draws from below(71), giving 0 to 70, so
    // the letter can touch the right edge.
    const int top = fieldTop + random_.below(fieldHeight - letterHeight + 1);
    return {left, top};
}

void NavigatingLetter::start() {
    score_ = {};
    // The bobbing counter and the last interval carry over into the new game.
    row_.clear();
    running_ = true;
}

int NavigatingLetter::rowTop() const {
    static constexpr int kTops[6] = {-10, 10, 30, 50, 30, 10};
    // Six positions that rise and fall, stepping once per tick.
    return kTops[bobCounter_ % 6];
}

GameEvents NavigatingLetter::tick(const LetterGameSetup& setup) {
    if (!running_) return {};
    const LetterChoice choice = chooseLetter(setup.letters, setup.language, random_);
    if (choice.problem != PoolProblem::None) {
        running_ = false;
        return refusal(choice.problem);
    }
    row_ += choice.letter;
    ++bobCounter_;
    // The score changes only in key, so this uses the total after the last key. For example, a
    // total of 45 at Medio gives 350 + 300 = 650 ms.
    interval_ = nextInterval(navigatingBaseInterval(score_.total()), setup.level, interval_);
    GameEvents events;
    // The new letter is already in the row when its drawn width ends the game.
    if (rowWidth_(row_) >= clientWidth_) {
        running_ = false;
        events.ended = true;
    }
    return events;
}

GameEvents NavigatingLetter::key(char ch, const LetterGameSetup& setup) {
    GameEvents events;
    if (!running_) return events;
    // Bounded: every pass adds a letter or stops the game.
    while (row_.size() < 2 && running_) events.add(tick(setup));
    if (!running_) return events;
    // Only the leftmost letter is compared. A hit removes it, while a miss leaves the row as it
    // is.
    if (sameLetter(ch, row_.front())) {
        row_.erase(0, 1);
        ++score_.positive;
        events.sounds.push_back(kSoundHit);
    } else {
        ++score_.negative;
        events.sounds.push_back(kSoundMiss);
    }
    score_.noteHighest();
    return events;
}

}  // namespace teclora

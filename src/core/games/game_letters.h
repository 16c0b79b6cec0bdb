// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three typing games share: the letter pool typed by the player, its two refusals, the
// comparison of a key with a letter, the game levels and the scores of the single-letter games.

#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/random.h"
#include "core/foundation/text_table.h"

namespace teclora {

// A pool needs at least this many distinct letters.
inline constexpr int kMinPoolLetters = 8;

enum class PoolProblem { None, Empty, TooFew };

// The distinct characters of the letters box (CP1252): spaces skipped, a character already in the
// pool skipped (a to z compared ignoring case), first occurrences kept in their order.
std::string letterPool(std::string_view typed);
PoolProblem poolProblem(std::string_view pool);
// The refusal's TextTable entry (only for a pool with a problem).
Txt poolProblemText(PoolProblem problem);

// A typed key against a letter: exact, except that the letters a to z match either case.
bool sameLetter(char typed, char letter);

// Where a game draws its letters from: every letter of the language, or the player's own.
struct LetterChoiceOptions {
    bool allLetters = true;
    std::string letters;  // EditLetras, CP1252
};

// One letter drawn at random, or the pool's problem (then `letter` is 0).
struct LetterChoice {
    PoolProblem problem = PoolProblem::None;
    char letter = 0;
};
LetterChoice chooseLetter(const LetterChoiceOptions& options, int language, RandomGenerator& random);

// The radio group's three items, in order.
enum class GameLevel { Novato, Medio, Experto };

// Positive and negative points of a single-letter game and the highest total reached.
struct GameScore {
    int positive = 0;
    int negative = 0;
    int highest = 0;
    int total() const { return positive - negative; }
    void noteHighest() {
        if (total() > highest) highest = total();
    }
};

// What a game step or a key asks of the window, besides redrawing the state.
struct GameEvents {
    std::vector<std::string_view> sounds;     // feedback sounds, in order ("ACIERTO", "FALLO")
    PoolProblem refused = PoolProblem::None;  // a pool problem stopped the game: show its message
    bool ended = false;                       // the game stopped by itself
    void add(const GameEvents& later) {
        sounds.insert(sounds.end(), later.sounds.begin(), later.sounds.end());
        if (later.refused != PoolProblem::None) refused = later.refused;
        ended = ended || later.ended;
    }
};

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/games/game_letters.h"

namespace teclora {
namespace {

// Only ASCII A to Z are lowered. Other CP1252 bytes, accented capitals included, compare exactly.
char foldAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string letterPool(std::string_view typed) {
    std::string pool;
    for (char c : typed) {
        if (c == ' ') continue;
        bool seen = false;
        // Each new character is checked against every character already kept. For example, "aA b"
        // gives "ab", because A folds to a and is dropped.
        for (char p : pool) seen = seen || foldAsciiLetter(p) == foldAsciiLetter(c);
        if (!seen) pool += c;
    }
    return pool;
}

PoolProblem poolProblem(std::string_view pool) {
    if (pool.empty()) return PoolProblem::Empty;
    // One to seven distinct letters count as too few.
    if (static_cast<int>(pool.size()) < kMinPoolLetters) return PoolProblem::TooFew;
    return PoolProblem::None;
}

Txt poolProblemText(PoolProblem problem) {
    // Any value other than Empty, None included, maps to the too-few text.
    return problem == PoolProblem::Empty ? Txt::GameNoLetters : Txt::GameTooFewLetters;
}

bool sameLetter(char typed, char letter) {
    return foldAsciiLetter(typed) == foldAsciiLetter(letter);
}

LetterChoice chooseLetter(const LetterChoiceOptions& options, int language, RandomGenerator& random) {
    const std::string pool =
        options.allLetters ? tableText(Txt::GameLetterSet, language) : letterPool(options.letters);
    if (const PoolProblem problem = poolProblem(pool); problem != PoolProblem::None) return {problem, 0};
    // The pool is non-empty here, because poolProblem passed it.
    return {PoolProblem::None, pool[static_cast<size_t>(random.below(static_cast<int>(pool.size())))]};
}

}  // namespace teclora

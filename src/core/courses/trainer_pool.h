#pragma once
// The Personal Trainer's letter pools: the adaptive extra that follows the learner's errors, and the
// free-letters check.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/classic/error_tally.h"

namespace teclora {

// The least number of distinct characters of a free-letters text.
inline constexpr int kTrainerMinimumFreeLetters = 4;

// Distinct characters of `text`, ignoring spaces and treating a to z and A to Z as equal
// (other letters, such as ñ and Ñ, stay distinct).
int trainerDistinctLetters(std::string_view text);

// Round half to even of 1.5 * k * t: how many copies of a missed character join the pool.
std::int64_t trainerExtraCount(std::int64_t occurrencesInPool, std::int64_t errors);

// The adaptive extra: for every character c of the tally alphabet whose counter t is above 0, c
// repeated trainerExtraCount(k, t) times, k being the occurrences of c in the base pool (compared
// exactly). `counters[i]` belongs to `alphabet[i - 1]`; counter 0 (characters outside the alphabet)
// is not read.
std::string trainerAdaptiveExtra(std::string_view basePool, std::string_view alphabet,
                                 std::span<const int> counters);
// The same over a window's error tally.
std::string trainerAdaptiveExtra(std::string_view basePool, const ErrorTally& tally);

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/games/letter_game_intervals.h"

#include <iterator>

namespace teclora {
namespace {

// One row of a table: totals from `low` to `high` (inclusive) take `base`.
struct Band {
    int low;
    int high;
    int base;
};

// Bands are searched in order. Totals below -10 or above 100 match none and keep the previous
// interval. For example, a total of 12 gives 1800 ms, or 2100 ms at Medio.
constexpr Band kSlippery[] = {
    {-10, 4, 2000}, {5, 10, 1900},  {11, 15, 1800}, {16, 20, 1700}, {21, 30, 1600},  {31, 35, 1500},
    {36, 40, 1400}, {41, 45, 1300}, {46, 50, 1200}, {51, 55, 1100}, {56, 100, 1000},
};

// For example, a total of 45 gives a base of 350 ms, which becomes 150 ms at Experto.
constexpr Band kNavigating[] = {
    {-100, 4, 1000}, {5, 10, 800},  {11, 15, 650}, {16, 20, 550}, {21, 30, 500},
    {31, 35, 450},   {36, 40, 400}, {41, 50, 350}, {51, 60, 300}, {61, 100, 250},
};

template <size_t N>
std::optional<int> lookUp(const Band (&table)[N], int total) {
    // The first band containing the total wins, and both ends of a band are included.
    for (const Band& band : table)
        if (total >= band.low && total <= band.high) return band.base;
    return std::nullopt;
}

}  // namespace

int levelOffsetMs(GameLevel level) {
    switch (level) {
        case GameLevel::Novato:
            return 1000;
        case GameLevel::Medio:
            return 300;
        case GameLevel::Experto:
            return -200;
    }
    // Reached only for a value outside the three enumerators.
    return 0;
}

std::optional<int> slipperyBaseInterval(int total) {
    return lookUp(kSlippery, total);
}

std::optional<int> navigatingBaseInterval(int total) {
    return lookUp(kNavigating, total);
}

// The result can't go below 50 ms, since the smallest base is 250 and the lowest offset is -200.
int nextInterval(std::optional<int> base, GameLevel level, int current) {
    return base ? *base + levelOffsetMs(level) : current;
}

}  // namespace teclora

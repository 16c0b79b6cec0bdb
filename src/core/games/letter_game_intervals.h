// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How fast the slippery and navigating letters come: a base interval chosen by the total, plus the
// level's offset. Outside its table a total keeps the interval of the previous tick.

#include <optional>

#include "core/games/game_letters.h"

namespace teclora {

// Novato +1000 ms, Medio +300 ms, Experto -200 ms.
int levelOffsetMs(GameLevel level);

// The base interval for a total, or nothing where the table leaves the interval unchanged.
std::optional<int> slipperyBaseInterval(int total);
std::optional<int> navigatingBaseInterval(int total);

// The timer's next interval: base + offset, or `current` when there is no base.
int nextInterval(std::optional<int> base, GameLevel level, int current);

}  // namespace teclora

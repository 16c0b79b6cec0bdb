// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random source the pastimes' rules draw from: a whole number from 0 to n - 1. The windows pass
// the program's generator; tests pass a fixed sequence or a seeded engine, so every game replays.

#include <functional>

namespace teclora::pastimes {

using RandomBelow = std::function<int(int n)>;

}  // namespace teclora::pastimes

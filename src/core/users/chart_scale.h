// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scale of a chart's value axis: a round step (1, 2 or 5 times a power of ten) and the first
// multiple of it at or above the highest value, so that every tick reads as a round number.

namespace teclora {

struct AxisScale {
    int max = 0;   // the axis runs from 0 to max
    int step = 1;  // one tick every step; max is a multiple of it
    int ticks() const { return max / step + 1; }
};

// The smallest round step that covers `top` (at least 1) in at most `maxIntervals` intervals.
AxisScale roundAxisScale(int top, int maxIntervals = 5);

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/users/chart_scale.h"

using namespace teclora;

// Round ticks for any top: the axis covers the top, in at most the intervals asked for, with the smallest
// round step that does.
TEST(ChartScale, RoundStepsThatCoverTheTop) {
    struct Case {
        int top, intervals, max, step;
    } cases[] = {
        {290, 5, 300, 100}, {348, 5, 400, 100},  {12, 5, 15, 5}, {10, 5, 10, 2},
        {1, 5, 1, 1},       {0, 5, 1, 1},        {-7, 5, 1, 1},  {101, 5, 150, 50},
        {100, 5, 100, 20},  {999, 4, 1000, 500}, {7, 10, 7, 1},  {2000000000, 5, 2000000000, 500000000},
    };
    for (const Case& c : cases) {
        const AxisScale s = roundAxisScale(c.top, c.intervals);
        EXPECT_EQ(s.max, c.max) << c.top;
        EXPECT_EQ(s.step, c.step) << c.top;
        EXPECT_EQ(s.max % s.step, 0) << c.top;
        EXPECT_LE(s.ticks() - 1, c.intervals) << c.top;
        EXPECT_GE(s.max, c.top) << c.top;
    }
}

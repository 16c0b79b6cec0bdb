// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/users/chart_scale.h"

#include <algorithm>

namespace teclora {

AxisScale roundAxisScale(int top, int maxIntervals) {
    top = std::max(top, 1);
    maxIntervals = std::max(maxIntervals, 1);
    // Tries steps 1, 2, 5, 10, 20, 50 and so on, returning the first whose rounded-up interval
    // count fits. For top 37 and 5 intervals: 37, 19, 8, then 4 for step 10, giving max 40.
    for (long long power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            const long long step = factor * power;
            const long long intervals = (top + step - 1) / step;
            if (intervals <= maxIntervals)
                return {static_cast<int>(intervals * step), static_cast<int>(step)};
        }
    }
}

}  // namespace teclora

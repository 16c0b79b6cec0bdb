// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guides/guide_placement.h"

#include <algorithm>

namespace teclora {
namespace {

// Just below the classic window; lifted to the screen's foot when it would reach below it.
int topBelow(const GuideRect& classic, const GuideRect& screen, int height) {
    // Leaves one pixel between the classic frame's bottom edge and the guide.
    int top = classic.bottom() + 1;
    if (top + height > screen.bottom()) top = screen.bottom() - height;
    // When the guide is taller than the screen, it is kept against the screen's top and runs past
    // the foot.
    return std::max(top, screen.top);
}

}  // namespace

GuidePoint keyboardPlacement(const GuideRect& classic, const GuideRect& screen, const GuideRect& size,
                             int handsWidth) {
    // Centres the pair of guides. Example: screen 0..1000, keyboard 500 wide, hands 410 wide:
    // (1000-910)/2 = 45, keyboard at 44, hands at 546. The keyboard then ends at 544, leaving a
    // 2-pixel gap.
    const int left = std::max(screen.left + (screen.width - size.width - handsWidth) / 2 - 1, screen.left);
    return {left, topBelow(classic, screen, size.height)};
}

GuidePoint handsPlacement(const GuideRect& classic, const GuideRect& screen, const GuideRect& size,
                          int keyboardWidth) {
    int left = screen.left + (screen.width - size.width - keyboardWidth) / 2 + keyboardWidth + 1;
    // Pushed back inside when it would pass the right edge; the max then keeps it from going past
    // the left edge.
    if (left + size.width > screen.right()) left = screen.right() - size.width;
    return {std::max(left, screen.left), topBelow(classic, screen, size.height)};
}

}  // namespace teclora

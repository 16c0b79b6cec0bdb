// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel rectangles and points of the guides: keys, blocks, windows and the screen.

namespace teclora {

struct GuideRect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
    bool operator==(const GuideRect&) const = default;
};

struct GuidePoint {
    int x = 0, y = 0;
    bool operator==(const GuidePoint&) const = default;
};

}  // namespace teclora

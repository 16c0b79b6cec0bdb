// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the guides appear when shown: side by side, the keyboard on the left and the hands on the
// right, 2 pixels apart, centred on the screen just below the classic course window, and never off
// the screen's free area.

#include "core/guides/guide_geometry.h"

namespace teclora {

// `classic`: the classic window's frame (without one on screen, pass the screen: the guides then sit
// at its foot). `screen`: the screen's free area. `size`: the guide's own window; `otherWidth` the
// width of the other guide.
GuidePoint keyboardPlacement(const GuideRect& classic, const GuideRect& screen, const GuideRect& size,
                             int handsWidth);
GuidePoint handsPlacement(const GuideRect& classic, const GuideRect& screen, const GuideRect& size,
                          int keyboardWidth);

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/content/generator_layout.h"

#include <algorithm>

namespace teclora {

int generatorTopAfterGrowing(int top, int outerHeight, int availableTop, int availableBottom) {
    if (top + outerHeight > availableBottom) top -= kGeneratorInputAreaHeight / 2;
    // A small screen: still below it after the move, or pushed above its top.
    top = std::min(top, availableBottom - outerHeight);
    return std::max(top, availableTop);
}

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guides/guides_resources.h"

#include <QtGlobal>

// The resources live in a static library: the linker keeps them only when something refers to them.
static void registerGuidesResources() {
    Q_INIT_RESOURCE(guides);
}

namespace teclora {

void initGuidesResources() {
    static const bool done = (registerGuidesResources(), true);
    (void)done;
}

}  // namespace teclora

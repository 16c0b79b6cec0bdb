// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic window's pastime entries: the Pasatiempos submenu of the Juegos menu and the main menu
// panel's Pasatiempos group. Both drawing entries call the same export and differ only in the variant
// the pastimes library is told.

#include <span>

#include "core/foundation/plugin_names.h"
#include "core/foundation/text_table.h"

namespace teclora {

struct PastimeEntry {
    const char* menuName;   // the menu item (mnuAdivinoPensamiento...)
    const char* panelName;  // the main menu panel's label (PanelMenuMindReader...), named as its text
    Txt caption;
    Pastime pastime;
    int variant;  // kPastimeVariantMessage or kPastimeVariantFile
};

// In menu order.
std::span<const PastimeEntry> pastimeEntries();

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message whose lines separate names from figures with tabs (a summary of figures) is shown as a
// table, so the figures stand in one column whatever the font: the text before a run of tabs is the
// name, the rest the value. Lines without a tab span both columns.

#include <string>
#include <string_view>
#include <vector>

namespace teclora {

struct MessageRow {
    std::string name;   // the whole line when there is no tab
    std::string value;  // empty when there is no tab
    bool tabbed = false;
};

// The lines of `text`: a line ends at CR LF, LF CR, LF or CR (the longest first).
std::vector<MessageRow> messageRows(std::string_view text);

}  // namespace teclora

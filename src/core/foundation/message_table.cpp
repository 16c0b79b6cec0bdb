// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/message_table.h"

namespace teclora {

std::vector<MessageRow> messageRows(std::string_view text) {
    std::vector<MessageRow> rows;
    std::string line;
    // Turns the gathered line into a row: without a tab it is all name; otherwise the name ends at
    // the first tab and the value starts after the run of tabs, staying empty if only tabs follow.
    const auto finish = [&rows, &line] {
        MessageRow row;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            row.name = line;
        } else {
            row.tabbed = true;
            row.name = line.substr(0, tab);
            const std::size_t value = line.find_first_not_of('\t', tab);
            if (value != std::string::npos) row.value = line.substr(value);
        }
        rows.push_back(std::move(row));
        line.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // A pair of different break characters is one break.
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
        finish();
    }
    // Also finishes the last line, so an empty text gives one empty row and "a\n" gives "a"
    // followed by an empty row.
    finish();
    return rows;
}

}  // namespace teclora

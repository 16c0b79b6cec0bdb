// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/colored_label_markup.h"

namespace teclora {

unsigned char visibleTypedChar(unsigned char ch) {
    switch (ch) {
        case 9:
            return kShownTab;
        case 8:
            return kShownBackspace;
        default:
            // Tab and Backspace get their own placeholders; other bytes below 0x20 and 0x7F share
            // one, and every byte from 0x80 up is drawn as it is.
            return ch < 0x20 || ch == 0x7F ? kShownControl : ch;
    }
}

std::string labelLiteral(unsigned char ch) {
    const unsigned char shown = visibleTypedChar(ch);
    return shown == '<' ? kLabelLessThan : std::string(1, static_cast<char>(shown));
}

std::string labelLiteral(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) out += labelLiteral(static_cast<unsigned char>(c));
    return out;
}

std::string markedKey(unsigned char ch, bool hit) {
    if (hit) return labelLiteral(ch);
    // After a miss the colour is set to lime, not back to whatever colour preceded the key.
    return kLabelRedMark + labelLiteral(ch) + kLabelLimeMark;
}

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guides/guide_sets.h"

#include <array>
#include <bitset>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// Indexed by GuideSet's value, so the rows must keep the enumerators' order. The rows are UTF-8
// and are converted to CP1252 once, by sets().
constexpr const char* kSetsUtf8[] = {
    "QWERTASDFGZXCVBÉÁ",  // RightShiftCapitals
    "POIUYÑLKJHMNÓÍÚ",    // LeftShiftCapitals
    "áéíóúÁÉÍÓÚ",         // AcuteVowels
    "àèìòùÀÈÌÒÙ",         // GraveVowels
    "\\|@#~€¬{}[]",       // SpanishAltGr
    "ª!\"·$%>",           // SpanishRightShift
    "&/()=?¿^*¨;:_Ç",     // SpanishLeftShift
    "~!@#$%",             // EnglishRightShift
    "^&*()_+<>?:\"{}|",   // EnglishLeftShift
};
constexpr std::size_t kSetCount = std::size(kSetsUtf8);

struct Sets {
    std::array<std::string, kSetCount> text;
    std::array<std::bitset<256>, kSetCount> members;
};

// Built on first use. It keeps the converted text for guideSetText, and a 256-bit membership per
// set for inGuideSet.
const Sets& sets() {
    static const Sets s = [] {
        Sets built;
        for (std::size_t i = 0; i < kSetCount; ++i) {
            built.text[i] = cp(kSetsUtf8[i]);
            for (unsigned char c : built.text[i]) built.members[i].set(c);
        }
        return built;
    }();
    return s;
}

}  // namespace

bool inGuideSet(GuideSet set, int ch) {
    // A value outside a byte belongs to no set; testing it on the bitset would throw.
    if (ch < 0 || ch > 255) return false;
    // at() throws std::out_of_range for a set value past the table.
    return sets().members.at(static_cast<std::size_t>(set)).test(static_cast<std::size_t>(ch));
}

const std::string& guideSetText(GuideSet set) {
    return sets().text.at(static_cast<std::size_t>(set));
}

// Example: 'q' becomes 'Q', and 0xE9 becomes 0xC9. Grave vowels and symbols come back unchanged.
int handsCapital(int ch) {
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
    switch (ch) {
        case 0xF1:  // ñ
        case 0xE1:  // á
        case 0xE9:  // é
        case 0xED:  // í
        case 0xF3:  // ó
        case 0xFA:  // ú
            // Each listed small letter sits 0x20 above its capital in CP1252.
            return ch - 0x20;
        default:
            return ch;
    }
}

}  // namespace teclora

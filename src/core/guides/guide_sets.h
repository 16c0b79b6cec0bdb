// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character sets that decide which helper keys and fingers a character needs: the Shift of the
// opposite hand, AltGr, the dead accent keys. One list for the keyboard, the hands and the
// children's course. Characters are CP1252 bytes (0..255).

#include <string>

namespace teclora {

enum class GuideSet : int {
    RightShiftCapitals,  // capitals typed with the right hand's Shift (when case matters)
    LeftShiftCapitals,   // capitals typed with the left hand's Shift (when case matters)
    AcuteVowels,         // struck after the acute dead key
    GraveVowels,         // struck after the grave dead key
    SpanishAltGr,        // third-level characters of the Spanish keyboard
    SpanishRightShift,   // shifted symbols of the Spanish keyboard's left half
    SpanishLeftShift,    // shifted symbols of the Spanish keyboard's right half
    EnglishRightShift,   // shifted symbols of the US keyboard typed with the right Shift
    EnglishLeftShift,    // shifted symbols of the US keyboard typed with the left Shift
};

bool inGuideSet(GuideSet set, int ch);
// The set's characters in CP1252, in their written order.
const std::string& guideSetText(GuideSet set);

// The capital the hands show when case does not matter: a-z, ñ and the acute small vowels become
// capitals; every other character stays as it is.
int handsCapital(int ch);

// The end-of-line mark "¶" that stands for the Enter key inside working lines.
inline constexpr int kEndOfLineMark = 182;
inline constexpr int kEnter = 13;

}  // namespace teclora

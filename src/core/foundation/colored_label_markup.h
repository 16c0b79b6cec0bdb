// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed and model text handed to the coloured label is data, never markup: these helpers write it so
// that the label draws exactly what was typed. A "<" becomes the tag "<<>", which draws "<"; a key
// without a visible character (Tab, Backspace) becomes a placeholder of one character's width, so the
// typed row stays in line with the row to copy and no control character reaches a page.

#include <string>
#include <string_view>

namespace teclora {

inline constexpr unsigned char kShownTab = 0xBB;        // "»"
inline constexpr unsigned char kShownBackspace = 0xAB;  // "«"
inline constexpr unsigned char kShownControl = 0xA4;    // "¤": any other control character

inline const std::string kLabelRedMark = "<C:red>";
inline const std::string kLabelLimeMark = "<C:lime>";
inline const std::string kLabelLineBreak = "</>";
inline const std::string kLabelLessThan = "<<>";

// The character drawn for a typed key: itself, or a placeholder for a control character.
unsigned char visibleTypedChar(unsigned char ch);

// The markup that draws `text` as it is (each "<" escaped, control characters shown as placeholders).
std::string labelLiteral(std::string_view text);
std::string labelLiteral(unsigned char ch);

// A typed key as the exam marks write it: itself when hit, red between the marks when missed.
std::string markedKey(unsigned char ch, bool hit);

}  // namespace teclora

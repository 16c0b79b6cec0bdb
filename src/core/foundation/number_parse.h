// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole numbers read from text: stored settings, typed answers, tally fields, number boxes.
// The one rule: an optional sign and decimal digits filling the whole text. The options cover
// what differs between those sources, and nothing else.

#include <optional>
#include <string_view>

namespace teclora {

struct NumberForm {
    // Blanks (spaces and control characters) before and after the number are ignored: answers
    // typed by the learner.
    bool blanksAround = false;
    // "0x" or "0X" followed by hexadecimal digits is read as a 32-bit pattern ("0xFFFFFFFF" is -1):
    // values kept in the settings files.
    bool hex = false;
    // A number beyond the range of int gives the nearest limit instead of no number: boxes whose
    // too-large values become their maximum.
    bool saturate = false;
};

// The number, or nothing when the text is not one.
std::optional<int> parseInt(std::string_view text, NumberForm form = {});
// The number, or `fallback` when the text is not one.
int intOr(std::string_view text, int fallback, NumberForm form = {});

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/number_parse.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// True when the text is non-empty and each character is a decimal digit, or also a hex letter of
// either case when base is 16.
bool allDigits(std::string_view text, int base) {
    for (char c : text) {
        const bool dec = c >= '0' && c <= '9';
        const bool hexLetter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!dec && !(base == 16 && hexLetter)) return false;
    }
    return !text.empty();
}

}  // namespace

std::optional<int> parseInt(std::string_view text, NumberForm form) {
    if (form.blanksAround) text = trimBlanks(text);
    // Needs at least one character after the prefix; "0x" alone falls through to the decimal path
    // and fails there on the 'x'.
    if (form.hex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const std::string_view digits = text.substr(2);
        std::uint32_t pattern = 0;
        if (!allDigits(digits, 16)) return std::nullopt;
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), pattern, 16);
        if (r.ec != std::errc()) return std::nullopt;
        // The unsigned pattern is cast to int, so "0xFFFFFFFF" becomes -1; a value beyond 32 bits
        // makes from_chars fail and gives nothing.
        return static_cast<int>(pattern);
    }
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (!allDigits(text, 10)) return std::nullopt;
    // Digits are added one by one so that "saturate" knows which limit was passed.
    constexpr long long kMax = std::numeric_limits<int>::max();
    constexpr long long kMin = std::numeric_limits<int>::min();
    long long value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        // Stops as soon as the magnitude passes 2147483648, the largest an int can hold as a
        // negative, so value never grows far.
        if (value > -kMin) {
            if (!form.saturate) return std::nullopt;
            return negative ? static_cast<int>(kMin) : static_cast<int>(kMax);
        }
    }
    if (negative) value = -value;
    // After negation only a positive 2147483648 can still be out of range; "-2147483648" passes as
    // the int minimum.
    if (value > kMax) {
        if (!form.saturate) return std::nullopt;
        value = kMax;
    }
    return static_cast<int>(value);
}

int intOr(std::string_view text, int fallback, NumberForm form) {
    return parseInt(text, form).value_or(fallback);
}

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/number_parse.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace teclora {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Every case goes through both parseInt and intOr, and intOr must return the -99 fallback exactly
// when parseInt finds no number.
TEST(NumberParse, EveryFormOnOneTable) {
    // hex accepts a 0x or 0X prefix. blanksAround allows spaces, tabs and line breaks on either
    // side but not inside. saturate clamps out-of-range values to kMin or kMax instead of
    // rejecting them. The default form allows none of these.
    const NumberForm plain{};
    const NumberForm stored{.hex = true};
    const NumberForm typed{.blanksAround = true, .saturate = true};
    const NumberForm box{.saturate = true};
    struct Case {
        const char* text;
        NumberForm form;
        std::optional<int> expected;
    };
    // In hex form the digits are a 32-bit pattern, so 0xFFFFFFFF gives -1 and a ninth digit fails.
    // A sign after the prefix is rejected, and a signed decimal still parses.
    const Case cases[] = {
        // the common rule
        {"42", plain, 42},
        {"-7", plain, -7},
        {"+5", plain, 5},
        {"007", plain, 7},
        {"", plain, std::nullopt},
        {"+", plain, std::nullopt},
        {"-", plain, std::nullopt},
        {"12a", plain, std::nullopt},
        {"1.5", plain, std::nullopt},
        {"+-3", plain, std::nullopt},
        {" 5", plain, std::nullopt},
        {"5 ", plain, std::nullopt},
        {"2147483647", plain, kMax},
        {"-2147483648", plain, kMin},
        {"2147483648", plain, std::nullopt},
        {"-2147483649", plain, std::nullopt},
        {"99999999999", plain, std::nullopt},
        {"0x10", plain, std::nullopt},
        // stored values: hexadecimal as a 32-bit pattern
        {"0x1F", stored, 31},
        {"0XfF", stored, 255},
        {"0xFFFFFFFF", stored, -1},
        {"0x100000000", stored, std::nullopt},
        {"0x", stored, std::nullopt},
        {"0xG", stored, std::nullopt},
        {"0x-5", stored, std::nullopt},
        {"0x+5", stored, std::nullopt},
        {"-12", stored, -12},
        // typed answers: blanks around, huge numbers kept huge
        {"  12 ", typed, 12},
        {"\t-3\r\n", typed, -3},
        {"1 2", typed, std::nullopt},
        {"   ", typed, std::nullopt},
        {"99999999999", typed, kMax},
        {"-99999999999", typed, kMin},
        {"0x10", typed, std::nullopt},
        // number boxes
        {"99999999999", box, kMax},
        {"2147483648", box, kMax},
        {" 4", box, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseInt(c.text, c.form), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(intOr(c.text, -99, c.form), c.expected.value_or(-99)) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace teclora

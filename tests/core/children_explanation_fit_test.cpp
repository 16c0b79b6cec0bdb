// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/courses/explanation_fit.h"

#include <gtest/gtest.h>

namespace teclora {
namespace {

// A text of `chars` characters in `lines` hard lines, each character pixels/2 wide and each line
// 1.4 × pixels high, wrapped at the width given.
auto measure(int chars, int lines) {
    return [chars, lines](int pixels, int width) {
        const int perLine = std::max(1, width / std::max(1, pixels / 2));
        const int charsPerHardLine = chars / lines;
        const int wrapped = lines * ((charsPerHardLine + perLine - 1) / perLine);
        return wrapped * pixels * 14 / 10;
    };
}

TEST(ExplanationFit, LargestSizeThatFitsAndTheFirstAreaWhereItDoes) {
    const std::vector<FitArea> areas = {{12, 500, 1000, 90}, {700, 200, 310, 380}};
    const struct {
        int chars, lines;
        int area, pixels;
    } cases[] = {
        {60, 1, 0, 16},    // one short line: under the picture, full size
        {480, 6, 1, 15},   // six lines fit neither area at 16; the column at 15
        {900, 11, 1, 12},  // eleven long lines: the column, smaller still
    };
    for (const auto& c : cases) {
        const ExplanationFit fit = fitExplanation(areas, 16, 10, measure(c.chars, c.lines));
        EXPECT_TRUE(fit.whole) << c.chars;
        EXPECT_EQ(fit.area, c.area) << c.chars;
        EXPECT_EQ(fit.pixels, c.pixels) << c.chars;
        // What was chosen does fit, and one pixel more fits nowhere.
        const FitArea& a = areas[static_cast<std::size_t>(fit.area)];
        EXPECT_LE(measure(c.chars, c.lines)(fit.pixels, a.width), a.height);
        if (fit.pixels < 16)
            for (const FitArea& other : areas)
                EXPECT_GT(measure(c.chars, c.lines)(fit.pixels + 1, other.width), other.height);
    }
    // Nothing fits even at the smallest size: the largest area at that size, marked not whole.
    const ExplanationFit none = fitExplanation(areas, 16, 10, measure(20000, 40));
    EXPECT_FALSE(none.whole);
    EXPECT_EQ(none.area, 1);
    EXPECT_EQ(none.pixels, 10);
    EXPECT_EQ(fitExplanation({}, 16, 10, measure(10, 1)).area, -1);
}

TEST(ExplanationFit, AreasLieBesideAndUnderThePictureAndNeverOverIt) {
    const FitArea hands{288, 194, 395, 292};
    const auto areas = explanationAreas(1024, 575, 194, hands);
    ASSERT_EQ(areas.size(), 2u);
    for (const FitArea& a : areas) {
        const bool apart = a.left >= hands.left + hands.width || a.top >= hands.top + hands.height;
        EXPECT_TRUE(apart) << a.left << "," << a.top;
        EXPECT_LE(a.left + a.width, 1024);
        EXPECT_LE(a.top + a.height, 575);
    }
    // No picture: all below the word.
    const auto open = explanationAreas(1024, 575, 194, {});
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].top, 194);
    // A picture reaching the stage's right edge leaves no column; too little room below leaves no row.
    EXPECT_EQ(explanationAreas(1024, 500, 194, {0, 194, 1020, 290}).size(), 0u);
}

TEST(ExplanationFit, ProseWrappedInTheSourceFlowsAgain) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        // Heading kept; a line cut mid-sentence joins the next; a new sentence keeps its line.
        {"Lecci\xF3n 1: ASDF\r\nMano izquierda: la A con el me\xF1ique y\r\nla F con el \xEDndice.\r\nAl "
         "final.",
         "Lecci\xF3n 1: ASDF\nMano izquierda: la A con el me\xF1ique y la F con el \xEDndice.\nAl final."},
        // Accented small letters go on too; a capital after an unfinished line starts its own.
        {"T\r\nuno dos\r\n\xE9l tres\r\nCuatro", "T\nuno dos \xE9l tres\nCuatro"},
        // Lines that end a sentence, empty lines and bare CR or LF keep their breaks.
        {"T\nuno.\n\ndos:\rtres", "T\nuno.\n\ndos:\ntres"},
        // The first line never joins the second.
        {"sin fin\nde nada", "sin fin\nde nada"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(reflowExplanation(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace teclora

/*
 * Checks splitLines and PrepareLines against exact expected byte strings. splitLines breaks text
 * at CR LF, lone CR and LF. PrepareLines then edits each line in place: it trims the ends, deletes
 * empty lines, repairs stray bytes and appends one end character per kept line. Its second
 * argument picks that end character, a space or kEndOfLineMark. Its third argument turns on a
 * capitalising variant that skips the byte repair.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content/prepare_lines.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

using Lines = std::vector<std::string>;

// A one-character string, so expected Enter-ended lines can be written as text + kMark.
const std::string kMark(1, kEndOfLineMark);

TEST(ContentSplitLines, SplitsAtCrLfCrAndLf) {
    EXPECT_EQ(splitLines("a\r\nb\rc\nd"), (Lines{"a", "b", "c", "d"}));
    // A trailing separator adds no empty last line, but a blank line in the middle is kept. An
    // input of a lone "\n" still yields one empty line.
    EXPECT_EQ(splitLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("\n"), (Lines{""}));
}

TEST(ContentPrepareLines, LineRules) {
    struct Case {
        const char* name;
        Lines in;
        bool useEnter;
        Lines out;
    };
    // A trailing mark in the input is removed once before the end character is added. For example,
    // "ab\xB6\xB6" with Enter loses one mark and gains kMark, so it comes back unchanged.
    const Case cases[] = {
        {"three letters ending in the mark, space end", {"abc\xB6"}, false, {"abc "}},
        {"three letters ending in the mark, Enter end", {"abc\xB6"}, true, {"abc" + kMark}},
        {"only one mark is removed", {"ab\xB6\xB6"}, true, {"ab\xB6\xB6"}},
        {"blank, all-space and lone-mark lines disappear",
         {"", "   ", "x", "\t \xB6", "\xB6"},
         false,
         {"x "}},
        {"leading TAB trimmed, inner TAB to space", {"\thola\tmundo  "}, true, {"hola mundo" + kMark}},
        {"control characters trimmed at both ends", {"\x01 a b \x1F"}, false, {"a b "}},
        {"UTF-8 lead bytes deleted, C3 87 becomes the C cedilla",
         {"\xE2"
          "a\xC3\x87"
          "b"},
         false,
         {"a\xC7"
          "b "}},
        {"a lone 0x87 and 0x82 are fixed up too", {"x\x87y\x82"}, false, {"x\xC7y\x80 "}},
        {"C2 before 82 leaves the euro sign", {"5\xC2\x82"}, false, {"5\x80 "}},
        {"a run of lead bytes goes as a whole", {"\xC3\xC2\xE2\x87x\xC3"}, false, {"\xC7x "}},
        {"the three bytes of the UTF-8 euro sign", {"\xE2\x82\xAC\t1"}, true, {"\x80\xAC 1" + kMark}},
        {"a line of lead bytes only keeps its end character", {"\xC3\xC3"}, false, {" "}},
        {"ordinary Spanish letters stay", {cp("año ÁÉÍÓÚ ¿¡")}, false, {cp("año ÁÉÍÓÚ ¿¡ ")}},
        {"order is kept while lines are deleted", {"1", "", "2", " ", "3"}, false, {"1 ", "2 ", "3 "}},
    };
    for (const auto& c : cases) {
        // PrepareLines changes its vector in place, so each case works on a copy of its input.
        Lines lines = c.in;
        PrepareLines(lines, c.useEnter, false);
        EXPECT_EQ(lines, c.out) << c.name;
    }
}

TEST(ContentPrepareLines, UpperCaseVariantKeepsBytesAndUpperCases) {
    Lines lines = {cp("\tcañón\tá é í ó ú ñ"), "\xC3\x87"};
    // With the third argument true, capitalising is applied but the UTF-8 repair is not.
    PrepareLines(lines, true, true);
    // No byte clean-up in this variant: 0xC3 is "Ã" and 0x87 "‡", kept as they are.
    EXPECT_EQ(lines, (Lines{cp("CAÑÓN Á É Í Ó Ú Ñ") + kMark, "\xC3\x87" + kMark}));
}

TEST(ContentPrepareLines, UpperCaseVariantCapitalisesOnlyTheLessonLetters) {
    // Only a-z and ñ á é í ó ú have capitals in lessons: ü, à, ç, â, š, œ, ÿ stay as written.
    Lines lines = {cp("pingüino àç âšœÿ ñá")};
    PrepareLines(lines, false, true);
    EXPECT_EQ(lines, (Lines{cp("PINGüINO àç âšœÿ ÑÁ ")}));
    // lessonUpper applies the same letter set directly to a string.
    EXPECT_EQ(lessonUpper(cp("pingüino àç")), cp("PINGüINO àç"));
}

}  // namespace
}  // namespace teclora

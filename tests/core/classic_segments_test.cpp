#include <gtest/gtest.h>

#include <vector>

#include "core/classic/segments.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// Every character 10 pixels wide.
const MeasureText kFixed = [](std::string_view text) { return static_cast<int>(text.size()) * 10; };

TEST(ClassicSegments, SplitWithAndWithoutWordBreaking) {
    struct Case {
        const char* text;
        int width;
        bool noBreak;
        const char* shown;
        const char* rest;
    } cases[] = {
        // 10 characters fit below 110 pixels.
        {"hola que tal estas ", 110, false, "hola que t", "al estas "},
        {"hola que tal estas ", 110, true, "hola que", " tal estas "},
        // The cut falls on a space: nothing to move.
        {"hola que tal estas ", 90, true, "hola que", " tal estas "},
        // No space after the first character: the word is cut.
        {"abcdefghijklmnop ", 110, true, "abcdefghij", "klmnop "},
        {" bcdefghijklmnop ", 110, true, " bcdefghij", "klmnop "},
        // Exactly at the zone width counts as overflow.
        {"abcdefghij", 100, false, "abcdefghi", "j"},
        {"abc ", 1000, true, "abc ", ""},
        {"", 100, true, "", ""},
        // A zone narrower than a character still shows one.
        {"abc", 5, true, "a", "bc"},
    };
    for (const auto& c : cases) {
        Segment s = SplitSegment(c.text, kFixed, c.width, c.noBreak);
        EXPECT_EQ(s.shown, c.shown) << c.text << " @" << c.width;
        EXPECT_EQ(s.rest, c.rest) << c.text << " @" << c.width;
    }
}

TEST(ClassicSegments, NextLinePreview) {
    // The whole line fits: the next segment previews the next working line.
    SegmentPair p = SplitForDisplay("ab cd ", 0, kFixed, 200, true, "ef gh");
    EXPECT_EQ(p.shown, "ab cd ");
    EXPECT_EQ(p.next, "ef gh");
    // On the last line nothing follows.
    p = SplitForDisplay("ab cd ", 0, kFixed, 200, true, "");
    EXPECT_EQ(p.next, "");
    // A long line: the next segment is the following piece of the same line.
    p = SplitForDisplay("uno dos tres cuatro cinco ", 0, kFixed, 110, true, "zzz");
    EXPECT_EQ(p.shown, "uno dos");
    EXPECT_EQ(p.next, " tres");
    // From the middle of the line.
    p = SplitForDisplay("uno dos tres cuatro cinco ", 8, kFixed, 110, true, "zzz");
    EXPECT_EQ(p.shown, "tres");
    EXPECT_EQ(p.next, " cuatro");
    p = SplitForDisplay("uno dos tres ", 99, kFixed, 110, true, "zzz");
    EXPECT_EQ(p.shown, "");  // nothing left of the line: nothing to show
    EXPECT_EQ(p.next, "");
}

TEST(ClassicSegments, TypedWidthAndResplitStart) {
    std::vector<TypedKey> record = {{true, 'a'}, {false, 'x'}, {true, 'b'}};
    EXPECT_EQ(TypedWidth(record, kFixed), 30);
    EXPECT_EQ(TypedWidth({}, kFixed), 0);
    // Drills repeat their groups: the first occurrence decides.
    EXPECT_EQ(ResplitStart("asdf asdf asdf ", "asdf "), 0u);
    EXPECT_EQ(ResplitStart("jkl asdf asdf ", "asdf "), 4u);
    EXPECT_EQ(ResplitStart("jkl asdf ", "zzz"), 0u);
    EXPECT_EQ(ResplitStart("jkl asdf ", ""), 0u);
    EXPECT_EQ(trimBlanks("  \tab c \r"), "ab c");
    EXPECT_EQ(trimBlanks("   "), "");
}

}  // namespace
}  // namespace teclora

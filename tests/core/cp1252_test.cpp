/*
 * Checks the CP1252 helpers against each other and against fixed values. Every byte must survive
 * the trip to Unicode and back, and the trip through UTF-8 and back. UTF-8 characters outside the
 * code page must turn into "?" and raise a lossy flag. Malformed UTF-8 must be rejected, and case
 * changes must touch only letters.
 */
#include "core/foundation/cp1252.h"

#include <gtest/gtest.h>

namespace teclora {
namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUnicode) {
    for (int b = 0; b < 256; ++b) {
        const char32_t u = cp1252ToUnicode(static_cast<unsigned char>(b));
        // unicodeToCp1252 must undo cp1252ToUnicode for all 256 bytes, including those such as
        // 0x81 and 0x8D that map to a code point of the same value.
        EXPECT_EQ(unicodeToCp1252(u), b) << "byte " << b;
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Cp1252, KnownMappings) {
    struct Case {
        unsigned char byte;
        char32_t unicode;
    };
    const Case cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
        {0x85, 0x2026}, {0x93, 0x201C}, {0x9F, 0x0178}, {0xB6, 0x00B6}, {0xF1, 0x00F1}, {0xA0, 0x00A0},
    };
    for (const auto& c : cases) EXPECT_EQ(cp1252ToUnicode(c.byte), c.unicode) << int(c.byte);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeTheDefaultCharacter) {
    bool lossy = false;
    // In the expected output "ñ" becomes 0xF1 and "€" becomes 0x80, while the last two characters
    // have no byte in the code page, so each becomes "?" and the flag is set.
    EXPECT_EQ(utf8ToCp1252("añ€Ω✓", &lossy), "a\xF1\x80??");
    EXPECT_TRUE(lossy);
    EXPECT_EQ(utf8ToCp1252("Lección", &lossy), "Lecci\xF3n");
    // The flag is written on every call, so a conversion with nothing lost resets it to false.
    EXPECT_FALSE(lossy);
    // Malformed input never crashes and never swallows the following characters.
    EXPECT_EQ(utf8ToCp1252("a\xC3(b\xE2\x82"), "a?(b??");
}

TEST(Cp1252, Utf8Validation) {
    EXPECT_TRUE(isValidUtf8("plain ascii"));
    EXPECT_TRUE(isValidUtf8("ñandú €"));
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));          // overlong "/"
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(isValidUtf8("caf\xE9"));           // CP1252 é is not UTF-8
    EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
}

TEST(Cp1252, CaseFoldingOfWesternLetters) {
    // Only letters that have a partner in the code page change; signs such as 0xF7, 0xB6 and 0xD7
    // come back as they were.
    EXPECT_EQ(cp1252Upper(0xF1), 0xD1);  // ñ Ñ
    EXPECT_EQ(cp1252Upper(0xE1), 0xC1);  // á Á
    EXPECT_EQ(cp1252Upper(0xF7), 0xF7);  // ÷ has no case
    EXPECT_EQ(cp1252Upper('z'), 'Z');
    EXPECT_EQ(cp1252Upper(0xB6), 0xB6);  // ¶
    EXPECT_EQ(cp1252Lower(0xD1), 0xF1);
    EXPECT_EQ(cp1252Lower(0xD7), 0xD7);  // ×
}

}  // namespace
}  // namespace teclora

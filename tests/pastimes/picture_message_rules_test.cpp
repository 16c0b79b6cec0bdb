// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_message.h"

#include <gtest/gtest.h>

#include <random>

namespace teclora::pastimes {
namespace {

// A picture with some texture, so that the hidden bits meet both even and odd channels.
PixelBuffer picture(int width, int height, unsigned seed = 1) {
    // The buffer holds four bytes per pixel, in red, green, blue, alpha order.
    PixelBuffer p{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    std::mt19937 random(seed);
    // Alpha varies from 249 to 255 so a change to it would show; colours take the low byte of the
    // random engine.
    for (std::size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = i % 4 == 3 ? 255 - i % 7 : random() & 0xFF;
    return p;
}

HiddenContent message(std::size_t size) {
    HiddenContent c;
    c.data.resize(size);
    // Letters run 'a' to 'z' and repeat.
    for (std::size_t i = 0; i < size; ++i) c.data[i] = static_cast<std::uint8_t>('a' + i % 26);
    return c;
}

HiddenContent file(std::size_t size, std::string name = "notas.txt") {
    HiddenContent c = message(size);
    c.kind = HiddenKind::File;
    c.fileName = std::move(name);
    // The letters from `message` are replaced with bytes outside text: `i * 37 + 11`, kept to its
    // low byte.
    for (std::size_t i = 0; i < size; ++i) c.data[i] = static_cast<std::uint8_t>(i * 37 + 11);  // binary
    return c;
}

void expectLooksUnchanged(const PixelBuffer& before, const PixelBuffer& after) {
    ASSERT_EQ(before.rgba.size(), after.rgba.size());
    for (std::size_t i = 0; i < before.rgba.size(); ++i) {
        if (i % 4 == 3)
            ASSERT_EQ(before.rgba[i], after.rgba[i]) << "alpha changed at " << i;
        else
            ASSERT_LE(std::abs(int(before.rgba[i]) - int(after.rgba[i])), 1) << i;
    }
}

TEST(PictureMessageTest, RoundTripsOfEverySizeUpToTheLargestThatFits) {
    // 40 by 30 is 1200 pixels; at one bit in each of red, green and blue, 3600 bits make 450
    // bytes.
    const PixelBuffer original = picture(40, 30);  // 450 bytes of room
    for (HiddenKind kind : {HiddenKind::Message, HiddenKind::File}) {
        // The 9 equals the length of "notas.txt", the name `file` gives by default, and the false
        // asks for room without a password.
        const std::size_t largest = largestContent(original, kind, 9, false);
        ASSERT_GT(largest, 100u);
        // The sizes cover empty, one byte, two bytes, a middle size, and the exact limit.
        for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(100), largest}) {
            const HiddenContent content = kind == HiddenKind::File ? file(size) : message(size);
            PixelBuffer p = original;
            // An empty password leaves the content unlocked.
            ASSERT_EQ(hideContent(p, content, ""), HideResult::Hidden) << size;
            expectLooksUnchanged(original, p);
            const RevealResult r = revealContent(p, "");
            ASSERT_EQ(r.status, RevealStatus::Found) << size;
            EXPECT_FALSE(r.locked);
            EXPECT_EQ(r.content, content) << size;
        }
        // One byte too many: refused before anything is written.
        PixelBuffer p = original;
        const HiddenContent tooBig = kind == HiddenKind::File ? file(largest + 1) : message(largest + 1);
        EXPECT_EQ(hideContent(p, tooBig, ""), HideResult::TooSmall);
        // The refused hide leaves every byte of the picture as it was.
        EXPECT_EQ(p.rgba, original.rgba);
    }
}

TEST(PictureMessageTest, APasswordLocksTheContentAndOnlyTheRightOneOpensIt) {
    const PixelBuffer original = picture(50, 40);
    const std::size_t largest = largestContent(original, HiddenKind::Message, 0, true);
    // A password costs exactly `kLockBytes` of room.
    EXPECT_EQ(largest + kLockBytes, largestContent(original, HiddenKind::Message, 0, false));
    for (std::size_t size : {std::size_t(0), std::size_t(1), largest}) {
        PixelBuffer p = original;
        const HiddenContent content = message(size);
        ASSERT_EQ(hideContent(p, content, "contraseña"), HideResult::Hidden);
        expectLooksUnchanged(original, p);
        // Peeking needs no password and already reports the content as locked.
        EXPECT_EQ(peekContent(p).status, RevealStatus::NeedsPassword);
        EXPECT_TRUE(peekContent(p).locked);
        EXPECT_EQ(revealContent(p, "").status, RevealStatus::NeedsPassword);
        // The near miss lacks the ñ, and a wrong password returns no data.
        const RevealResult wrong = revealContent(p, "contrasena");
        EXPECT_EQ(wrong.status, RevealStatus::WrongPassword);
        EXPECT_TRUE(wrong.content.data.empty());
        const RevealResult right = revealContent(p, "contraseña");
        ASSERT_EQ(right.status, RevealStatus::Found);
        EXPECT_EQ(right.content, content);
    }
    PixelBuffer p = original;
    EXPECT_EQ(hideContent(p, message(largest + 1), "clave"), HideResult::TooSmall);
    EXPECT_EQ(p.rgba, original.rgba);
}

TEST(PictureMessageTest, APictureWithNothingOrWithDamagedContentSaysSo) {
    struct Case {
        const char* what;
        PixelBuffer picture;
    } cases[] = {{"textured", picture(64, 64, 5)},
                 {"flat white", PixelBuffer{32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255)}},
                 {"flat black", PixelBuffer{32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 0)}},
                 {"too small for a header", picture(5, 5)},
                 {"no pixels", PixelBuffer{}},
                 {"wrong buffer size", PixelBuffer{10, 10, std::vector<std::uint8_t>(7)}}};
    // Each of these pictures reports nothing found, with or without a password.
    for (const Case& c : cases) {
        EXPECT_EQ(revealContent(c.picture, "").status, RevealStatus::Nothing) << c.what;
        EXPECT_EQ(revealContent(c.picture, "x").status, RevealStatus::Nothing) << c.what;
    }
    PixelBuffer p = picture(40, 30);
    ASSERT_EQ(hideContent(p, message(50), ""), HideResult::Hidden);
    PixelBuffer damaged = p;
    const std::size_t bit = kHeaderBytes * 8 + 20;  // one bit of the body: red, green, blue of each pixel
    // Bit `bit` sits in pixel `bit / 3`, channel `bit % 3`, and the `* 4` skips past each alpha
    // byte. For example, bit 20 is pixel 6, channel 2, byte 26.
    damaged.rgba[bit / 3 * 4 + bit % 3] ^= 1;
    // A flipped bit in the body is detected as damage, not as an empty picture.
    EXPECT_EQ(revealContent(damaged, "").status, RevealStatus::Damaged);
    PixelBuffer headerless = p;
    headerless.rgba[0] ^= 1;  // the magic's first bit
    // Once the magic no longer matches, the picture counts as holding nothing.
    EXPECT_EQ(revealContent(headerless, "").status, RevealStatus::Nothing);
}

TEST(PictureMessageTest, FileNamesMustBeThereAndShort) {
    PixelBuffer p = picture(100, 100);
    const PixelBuffer original = p;
    // An empty name is refused with the same result as a name that is too long.
    EXPECT_EQ(hideContent(p, file(10, ""), ""), HideResult::NameTooLong);
    EXPECT_EQ(hideContent(p, file(10, std::string(256, 'n')), ""), HideResult::NameTooLong);
    // Both refusals leave the picture untouched.
    EXPECT_EQ(p.rgba, original.rgba);
    const HiddenContent named = file(10, std::string(255, 'n'));
    ASSERT_EQ(hideContent(p, named, ""), HideResult::Hidden);
    EXPECT_EQ(revealContent(p, "").content, named);
    // The stored size is the header, 2 bytes, a 255-byte name and 10 data bytes, which is
    // `kHeaderBytes` plus 267.
    EXPECT_EQ(storedSize(named, false), kHeaderBytes + 2 + 255 + 10);
}

TEST(PictureMessageTest, ANewContentReplacesTheOldOne) {
    PixelBuffer p = picture(40, 30);
    ASSERT_EQ(hideContent(p, message(200), ""), HideResult::Hidden);
    // The locked file is written over the 200-byte message.
    ASSERT_EQ(hideContent(p, file(3), "clave"), HideResult::Hidden);
    const RevealResult r = revealContent(p, "clave");
    ASSERT_EQ(r.status, RevealStatus::Found);
    // Reading gives back only the new content.
    EXPECT_EQ(r.content, file(3));
}

}  // namespace
}  // namespace teclora::pastimes

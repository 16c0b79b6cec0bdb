// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/store_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/foundation/ini_store.h"

namespace teclora::store {
namespace {

// Cipher phrase shared by every test in this file; enciphering and deciphering with it must
// round-trip.
constexpr std::string_view kPhrase = "0123456789abcdefghijklmnopqrstuv";

// Collects every line of `text`; nextLine must consume what it returns from the view, or this loop
// would never end.
std::vector<std::string> allLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) lines.emplace_back(nextLine(text));
    return lines;
}

TEST(StoreLines, AnyLineBreakEndsALine) {
    struct Case {
        std::string_view text;
        std::vector<std::string> lines;
    };
    // A final break adds no empty line ("a\r" gives just "a"), while each CR LF, lone CR or lone
    // LF ends one line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}}, {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
        {"\r\n\r\n", {"", ""}},     {"a\r", {"a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(allLines(c.text), c.lines) << c.text;
    // keyPart gives the text before the 0x81 separator; an empty key and a line with no separator
    // both give "", so callers cannot tell them apart.
    EXPECT_EQ(keyPart("clave\x81valor"), "clave");
    EXPECT_EQ(keyPart("\x81valor"), "");
    EXPECT_EQ(keyPart("sin separador"), "");
    // A section line cut down from an over-long name is recognised as cut, while a 253-character
    // name given to headerLine is not reported as cut.
    EXPECT_TRUE(isCutHeader(cut("~" + std::string(300, 'n') + "|")));
    EXPECT_FALSE(isCutHeader(headerLine(std::string(253, 'n'))));
}

// A file as the program writes it, enciphered: check line, then content.
std::string enciphered(const std::string& content) {
    // The check line is computed over the content with the same phrase, so a change in either the
    // content or the phrase makes it fail to match.
    return encipherStore(storeCheckLine(content, kPhrase) + "\r\n" + content, kPhrase);
}

// Files are deciphered and checked a slice (256 KiB) at a time: a change anywhere shows.
TEST(StoreRecognition, AFileOfManySlicesIsCheckedWhole) {
    std::string content;
    // Each pass adds a section line and one key line until the content passes 700000 bytes, so the
    // file spans three 256 KiB slices.
    for (int i = 0; content.size() < 700000; ++i)
        content += "~Usuario" + std::to_string(i) + "|\r\nclave\x81valor " + std::to_string(i) + "\r\n";
    std::string file = enciphered(content);
    const size_t contentStart = file.size() - content.size();
    // Deciphering happens in place in the buffer, which is why `file` itself is compared with the
    // content afterwards.
    Recognised recognised = decipherAndRecognise(file.data(), file.size(), kPhrase);
    EXPECT_EQ(recognised.trust, Trust::Ours);
    EXPECT_EQ(recognised.contentStart, contentStart);
    EXPECT_EQ(file.substr(contentStart), content);

    // One flipped bit after the check line, in the second slice (300000 > 262144), in the third
    // (600000 > 524288) and near the end must each give Damaged.
    for (size_t at : {contentStart + 10, size_t{300000}, size_t{600000}, file.size() - 3}) {
        std::string changed = enciphered(content);
        changed[at] = static_cast<char>(changed[at] ^ 0x10);
        EXPECT_EQ(decipherAndRecognise(changed.data(), changed.size(), kPhrase).trust, Trust::Damaged) << at;
    }
    std::string other = enciphered(content);
    EXPECT_EQ(decipherAndRecognise(other.data(), other.size(), "another phrase, not ours").trust,
              Trust::NotOurs);
}

TEST(StoreRecognition, OlderFilesWithoutACheckLine) {
    struct Case {
        std::string plain;
        Trust trust;
    };
    // With no check line the format itself is judged: empty is ours, a bad key line, a missing
    // final CR LF or a bare LF is Damaged, and a first line without '~' is NotOurs.
    const Case cases[] = {
        {"", Trust::Ours},
        {"~Usuario|\r\nclave\x81valor\r\n", Trust::Ours},
        {"~Usuario|\r\nsin separador\r\n", Trust::Damaged},
        {"~Usuario|\r\nclave\x81valor", Trust::Damaged},  // no final line break
        {"~Usuario|\nclave\x81valor\r\n", Trust::Damaged},
        {"Usuario|\r\n", Trust::NotOurs},
    };
    for (const Case& c : cases) {
        std::string file = encipherStore(c.plain, kPhrase);
        EXPECT_EQ(decipherAndRecognise(file.data(), file.size(), kPhrase).trust, c.trust) << c.plain;
    }
}

}  // namespace
}  // namespace teclora::store

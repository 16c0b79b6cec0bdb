/*
 * Tests the text-file layer. DecodeUtf8Text turns UTF-8 into CP1252 bytes only when the whole text
 * is valid. decodeTextFile picks UTF-16 by its byte-order mark and refuses binary content.
 * normalizeToCrLf ends every line with CR LF, and readFileBytes and ReadTextFile read whole files
 * or report why they cannot. The TextFiles fixture gives each test its own TempFolder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/content/text_file.h"

#include "temp_folder.h"

namespace teclora {
namespace {

namespace fs = std::filesystem;

class TextFiles : public ::testing::Test {
  protected:
    std::string write(const std::string& name, const std::string& bytes) { return tmp.write(name, bytes); }
    TempFolder tmp;
    // A reference to tmp's root: tmp is declared first, so it is built before this binds to it.
    const fs::path& dir = tmp.root();
};

TEST(DecodeUtf8Text, Cases) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    // Conversion is all or nothing: one invalid sequence (a lone 0xF1, the overlong 0xC0 0xAF)
    // keeps every byte as given, though a leading BOM is still dropped; valid characters with no
    // CP1252 form become '?'.
    const Case cases[] = {
        {"UTF-8 with BOM",
         "\xEF\xBB\xBF"
         "a\xC3\xB1o",
         "a\xF1o"},
        {"UTF-8 without BOM", "a\xC3\xB1o", "a\xF1o"},
        {"CP1252 left alone", "a\xF1o", "a\xF1o"},
        {"ASCII unchanged", "hola\r\nmundo", "hola\r\nmundo"},
        {"empty", "", ""},
        {"only the BOM", "\xEF\xBB\xBF", ""},
        {"euro sign from the 0x80 row", "\xE2\x82\xAC", "\x80"},
        {"outside CP1252", "x\xC4\x81y\xF0\x9F\x98\x80", "x?y?"},
        {"one bad byte keeps the whole text", "a\xC3\xB1o \xF1", "a\xC3\xB1o \xF1"},
        {"overlong form is invalid", "\xC0\xAF", "\xC0\xAF"},
        {"BOM dropped from an invalid text", "\xEF\xBB\xBF\xF1", "\xF1"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8Text(c.bytes), c.expected) << c.name;
}

TEST(DecodeTextFile, Utf16AndBinary) {
    std::string text;
    // UTF-16 LE after the FF FE mark, low byte first: the 10 bytes after the mark are five
    // characters, and CR LF is kept as it is.
    EXPECT_EQ(decodeTextFile(std::string("\xFF\xFE"
                                         "a\0\xF1\0o\0\r\0\n\0",
                                         12),
                             text),
              LoadStatus::Ok);
    EXPECT_EQ(text, "a\xF1o\r\n");
    // Big-endian after FE FF: U+20AC becomes CP1252 0x80, and the surrogate pair D83D DE00 becomes
    // a single '?'.
    EXPECT_EQ(decodeTextFile(std::string("\xFE\xFF\0a\x20\xAC\xD8\x3D\xDE\x00", 10), text), LoadStatus::Ok);
    EXPECT_EQ(text, "a\x80?");
    // Reported as Binary, and `text` is emptied even though the previous call had filled it.
    EXPECT_EQ(decodeTextFile(std::string("MZ\x90\0\x03\0", 6), text), LoadStatus::Binary);
    EXPECT_EQ(text, "");
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBF"
                             "a\xC3\xB1o",
                             text),
              LoadStatus::Ok);
    EXPECT_EQ(text, "a\xF1o");
}

TEST(NormalizeToCrLf, EveryLineEndsWithCrLf) {
    // A missing final break is added, a lone CR or LF becomes CR LF, an existing CR LF is not
    // doubled, and empty input stays empty.
    EXPECT_EQ(normalizeToCrLf("a\nb"), "a\r\nb\r\n");
    EXPECT_EQ(normalizeToCrLf("a\rb\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(normalizeToCrLf("a\n\nb\n"), "a\r\n\r\nb\r\n");
    EXPECT_EQ(normalizeToCrLf("\r\n"), "\r\n");
    EXPECT_EQ(normalizeToCrLf(""), "");
}

TEST_F(TextFiles, ReadsTheWholeFileByteForByte) {
    // The length is given so that the embedded NUL and the bytes after it belong to the string.
    const std::string bytes("uno\r\ndos\n\0tres\r", 15);
    EXPECT_EQ(ReadTextFile(write("a.txt", bytes)), bytes);
    const FileBytes file = readFileBytes(write("b.txt", ""));
    EXPECT_EQ(file.status, LoadStatus::Ok);
    EXPECT_EQ(file.bytes, "");
}

TEST_F(TextFiles, FailuresGiveEmptyTextAndAReason) {
    EXPECT_EQ(ReadTextFile((dir / "missing.txt").string()), "");
    EXPECT_EQ(readFileBytes((dir / "missing.txt").string()).status, LoadStatus::Missing);

    // A directory with a file-like name must be refused before any read is tried.
    fs::create_directory(dir / "folder.txt");
    EXPECT_EQ(readFileBytes((dir / "folder.txt").string()).status, LoadStatus::NotAFile);

    // A pipe with no writer would block a plain read forever.
    const std::string fifo = (dir / "pipe.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readFileBytes(fifo).status, LoadStatus::NotAFile);

    // 100 MB (sparse, so the test costs no disk).
    const std::string big = write("big.txt", "x");
    // 100ull << 20 is 104857600 bytes.
    fs::resize_file(big, 100ull << 20);
    const FileBytes file = readFileBytes(big);
    EXPECT_EQ(file.status, LoadStatus::TooLarge);
    EXPECT_TRUE(file.bytes.empty());
    // The optional second argument is the size limit: a 5-byte file against a limit of 4 is
    // TooLarge.
    EXPECT_EQ(readFileBytes(write("small.txt", "12345"), 4).status, LoadStatus::TooLarge);
}

}  // namespace
}  // namespace teclora

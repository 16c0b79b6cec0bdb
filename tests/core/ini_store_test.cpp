/*
 * Tests IniStore, which keeps a users file as "~Name|" section headers followed by entries of key,
 * separator byte and value. The text is enciphered with a key phrase, and a check line is placed
 * before the content. A store holds the lines in memory; close, or the destructor, rewrites the
 * file beside it, keeps the previous file as a backup and leaves both with mode 0600. Opening for
 * writing takes a lock that other writers wait on for a bounded time, while readers are never
 * blocked. Files enciphered with another phrase, foreign files and damaged files are refused and
 * left untouched. The tests also cover the cipher, cut-off long lines, error messages in two
 * languages, and a loop that kills a process mid-save.
 */
#include "core/foundation/ini_store.h"

#include "finishes_within.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "core/app/interrupted_saves.h"
#include "core/foundation/cp1252.h"

namespace fs = std::filesystem;

namespace teclora {
namespace {

// This byte separates a key from its value in each entry line.
const std::string kSep = "\x81";

class IniStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        config_.dataFolder = dir_.string();
        // The phrase has 32 characters; the TheLastPhraseCharacterNeverTakesPart test shows that
        // the last one plays no part.
        config_.keyPhrase = "0123456789abcdefghijklmnopqrstuv";
    }

    std::string path() const { return tmp_.path("CursoTeclora.dat"); }
    std::string rawFile() const { return TempFolder::read(path()); }
    // The whole file is deciphered, check line included, so the result can be compared with
    // withCheckLine(...).
    std::string plainFile() const { return decipherStore(rawFile(), config_.keyPhrase); }
    // What the program writes for `content`: its check line first.
    std::string withCheckLine(const std::string& content) const {
        // The check line depends on both the content and the phrase; a CRLF separates it from the
        // content.
        return storeCheckLine(content, config_.keyPhrase) + "\r\n" + content;
    }
    // A users file as this program would have written it.
    void writeOurs(const std::string& content) const {
        std::ofstream(path(), std::ios::binary) << encipherStore(withCheckLine(content), config_.keyPhrase);
    }

    TempFolder tmp_;
    const fs::path& dir_ = tmp_.root();
    IniStoreConfig config_;
};

// 40 repetitions of 256 byte values give 10240 bytes, so every byte value meets the phrase at many
// offsets. The enciphered text must keep the length, differ from the input, and decipher back
// exactly.
TEST(IniStoreCipher, RoundTripsEveryByteValueAtEveryKeyPosition) {
    std::string all;
    for (int rep = 0; rep < 40; ++rep)
        for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    // Strings, not C strings: the configured phrase is a temporary that must outlive the loop.
    for (const std::string& phrase :
         std::vector<std::string>{"0123456789abcdefghijklmnopqrstuv", "ab", storeKeyPhrase()}) {
        const std::string enc = encipherStore(all, phrase);
        EXPECT_EQ(enc.size(), all.size());
        EXPECT_NE(enc, all);
        EXPECT_EQ(decipherStore(enc, phrase), all);
    }
}

TEST(IniStoreCipher, KnownAnswer) {
    // Bytes 0..63 under the test phrase: add the phrase (its last character unused), XOR 0x5A, NOT,
    // exchange bits 1 and 6, rotate right by 3.
    std::string plain;
    for (int b = 0; b < 64; ++b) plain.push_back(static_cast<char>(b));
    const std::string enc = encipherStore(plain, "0123456789abcdefghijklmnopqrstuv");
    std::string hex;
    char buf[3];
    for (unsigned char c : enc) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        hex += buf;
    }
    // Any change to the cipher's steps or their order changes this string, and files enciphered
    // the old way would no longer decipher.
    EXPECT_EQ(hex,
              "B2BA323AB3BB333BF4FCD95159D2DA525AD3DB535B848C040C858D050D868E5DD6DE565ED7DF575FD0AD252DA6AE26"
              "2EA7AF272FA0A8"
              "2028A1A92129A2AA79F2");
}

TEST(IniStoreCipher, TheLastPhraseCharacterNeverTakesPart) {
    // Phrases that differ only in their last character encipher alike; any other difference shows.
    const std::string text(200, 'x');
    EXPECT_EQ(encipherStore(text, "abcdefghijklmnopqrstuvwxyz012345"),
              encipherStore(text, "abcdefghijklmnopqrstuvwxyz01234Z"));
    EXPECT_NE(encipherStore(text, "abcdefghijklmnopqrstuvwxyz012345"),
              encipherStore(text, "Zbcdefghijklmnopqrstuvwxyz012345"));
}

TEST(IniStoreCipher, FullPathRule) {
    // A relative name is joined to the folder with a single "/", whether or not the folder already
    // ends in one.
    EXPECT_EQ(storeFullPath("CursoTeclora.dat", "/data"), "/data/CursoTeclora.dat");
    EXPECT_EQ(storeFullPath("CursoTeclora.dat", "/data/"), "/data/CursoTeclora.dat");
    EXPECT_EQ(storeFullPath("/tmp/x.dat", "/data"), "/tmp/x.dat");
    // A name containing a backslash is returned as given, not joined to the folder.
    EXPECT_EQ(storeFullPath("sub\\x.dat", "/data"), "sub\\x.dat");
}

// Opening for writing (true) creates a missing file at once.
TEST_F(IniStoreTest, MissingFileIsCreatedEmptyAndEmptyContentGivesEmptyFile) {
    {
        IniStore store("CursoTeclora.dat", true, config_);
        EXPECT_TRUE(fs::exists(path()));
        EXPECT_TRUE(store.lines().empty());
        store.close();
    }
    // Empty content is saved as zero bytes, with no check line.
    EXPECT_EQ(fs::file_size(path()), 0u);
    IniStore again("CursoTeclora.dat", false, config_);
    EXPECT_TRUE(again.lines().empty());
}

TEST_F(IniStoreTest, WritesReadBackAndTheFileHasExactlyTheJoinedLength) {
    {
        IniStore store("CursoTeclora.dat", true, config_);
        store.writeString("Ana", "pwd", "secreto");
        store.writeInteger("Ana", "NLeccion", 7);
        store.writeBool("Ana", "VerResultados", true);
        store.writeString("Luis", "NCurso", "2");
        store.close();
    }
    // Within Ana the keys appear in reverse order of first writing, because each new key goes
    // right under its header. Sections appear in the order they were created.
    const std::string expected = "~Ana|\r\nVerResultados" + kSep + "1\r\nNLeccion" + kSep + "7\r\npwd" +
                                 kSep + "secreto\r\n~Luis|\r\nNCurso" + kSep + "2\r\n";
    // The cipher keeps the length, so the file is exactly as long as the plain text with its check
    // line.
    EXPECT_EQ(fs::file_size(path()), withCheckLine(expected).size());
    EXPECT_EQ(plainFile(), withCheckLine(expected));

    IniStore store("CursoTeclora.dat", false, config_);
    EXPECT_EQ(store.readString("Ana", "pwd", "x"), "secreto");
    EXPECT_EQ(store.readInteger("Ana", "NLeccion", 0), 7);
    EXPECT_TRUE(store.readBool("Ana", "VerResultados", false));
    // Section names are case-sensitive here, unlike in IniFile, so "ana" finds nothing.
    EXPECT_EQ(store.readString("ana", "pwd", "missing"), "missing");  // case-sensitive
    EXPECT_EQ(store.readString("Ana", "nope", "dflt"), "dflt");
    std::vector<std::string> names;
    store.readSections(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Ana", "Luis"}));
    // readSection replaces the vector's contents: the section names read just before are gone.
    store.readSection("Ana", names);
    EXPECT_EQ(names, (std::vector<std::string>{"VerResultados", "NLeccion", "pwd"}));
}

TEST_F(IniStoreTest, NewKeyGoesDirectlyUnderTheHeaderAndExistingKeysStayInPlace) {
    IniStore store("CursoTeclora.dat", true, config_);
    store.writeString("S", "a", "1");
    store.writeString("S", "b", "2");
    store.writeString("T", "z", "9");
    store.writeString("S", "a", "10");  // replaced where it is
    store.writeString("S", "c", "3");   // new: right under ~S|
    EXPECT_EQ(store.lines(), (std::vector<std::string>{"~S|", "c" + kSep + "3", "b" + kSep + "2",
                                                       "a" + kSep + "10", "~T|", "z" + kSep + "9"}));
}

TEST_F(IniStoreTest, EmptyValueRemovesTheEntryButKeepsTheHeader) {
    IniStore store("CursoTeclora.dat", true, config_);
    store.writeString("S", "a", "1");
    store.writeString("S", "a", "");
    store.writeString("N", "k", "");
    // Writing an empty value removes the entry. For a section that does not exist yet, an empty
    // value still creates its header.
    EXPECT_EQ(store.lines(), (std::vector<std::string>{"~S|", "~N|"}));
    EXPECT_EQ(store.readString("S", "a", "dflt"), "dflt");
}

TEST_F(IniStoreTest, LinesAreCutAt255Characters) {
    IniStore store("CursoTeclora.dat", true, config_);
    const std::string value(300, 'v');
    store.writeString("S", "key", value);
    EXPECT_EQ(store.readString("S", "key", ""), std::string(255 - 4, 'v'));  // "key" + separator + 251

    const std::string longName(254, 'n');  // "~" + 254 = 255: the closing "|" is cut off
    store.writeString(longName, "k", "1");
    // A lookup by the full 254-character name still finds the section, even though its stored
    // header lost the "|".
    EXPECT_EQ(store.readString(longName, "k", ""), "1");
    std::vector<std::string> names;
    store.readSections(names);
    ASSERT_EQ(names.size(), 2u);
    // The section is listed under 253 characters, one fewer than the 254 that were written.
    EXPECT_EQ(names[1], std::string(253, 'n'));
    const std::string okName(253, 'o');  // exactly fits with its "|"
    store.writeString(okName, "k", "2");
    store.readSections(names);
    EXPECT_EQ(names.back(), okName);
}

TEST_F(IniStoreTest, EraseSectionRemovesHeaderAndEntriesAndAMissingOneChangesNothing) {
    {
        IniStore store("CursoTeclora.dat", true, config_);
        store.writeString("A", "x", "1");
        store.writeString("B", "y", "2");
        store.writeString("C", "z", "3");
        store.close();
    }
    const std::string before = rawFile();
    {
        IniStore store("CursoTeclora.dat", true, config_);
        store.eraseSection("Nobody");
        store.close();
    }
    // Erasing a section that is not there leaves the enciphered bytes identical.
    EXPECT_EQ(rawFile(), before);
    {
        IniStore store("CursoTeclora.dat", true, config_);
        store.eraseSection("B");
        EXPECT_EQ(store.readString("B", "y", "gone"), "gone");
        store.writeString("B", "y", "back");  // a new section at the end
        store.close();
    }
    EXPECT_EQ(plainFile(), withCheckLine("~A|\r\nx" + kSep + "1\r\n~C|\r\nz" + kSep + "3\r\n~B|\r\ny" + kSep +
                                         "back\r\n"));
}

TEST_F(IniStoreTest, DuplicateHeadersUseTheLastOne) {
    {
        std::ofstream out(path(), std::ios::binary);
        // This older-style file has no check line and holds two headers with the same name.
        out << encipherStore("~S|\r\nk" + kSep + "first\r\n~S|\r\nk" + kSep + "second\r\n",
                             config_.keyPhrase);
    }
    IniStore store("CursoTeclora.dat", true, config_);
    EXPECT_EQ(store.readString("S", "k", ""), "second");
    store.eraseSection("S");
    // Erasing removes only the last copy, so reads now reach the earlier one.
    EXPECT_EQ(store.readString("S", "k", ""), "first");
}

TEST_F(IniStoreTest, IntegersDecimalHexAndNonNumbers) {
    IniStore store("CursoTeclora.dat", true, config_);
    struct Case {
        const char* text;
        int expected;
    };
    // Traces: 0x1F = 31; 0XfF = 255; "0x" has no digits; "12a" has trailing text; 99999999999 does
    // not fit in an int. The last three give the default -1, and a leading '+' is accepted.
    const Case cases[] = {{"42", 42},  {"-7", -7},  {"0x1F", 31},        {"0XfF", 255}, {"0x", -1},
                          {"abc", -1}, {"12a", -1}, {"99999999999", -1}, {"+5", 5}};
    for (const auto& c : cases) {
        store.writeString("N", "v", c.text);
        EXPECT_EQ(store.readInteger("N", "v", -1), c.expected) << c.text;
    }
    store.writeString("N", "b", "0");
    EXPECT_FALSE(store.readBool("N", "b", true));
    store.writeString("N", "b", "junk");
    // "0" reads as false, while text that is not a number leaves the default true.
    EXPECT_TRUE(store.readBool("N", "b", true));
}

TEST_F(IniStoreTest, ReadOnlyStoreNeverWrites) {
    {
        IniStore store("CursoTeclora.dat", true, config_);
        // This store is destroyed without close; its destructor still saves the entry.
        store.writeString("A", "x", "1");
    }
    const std::string before = rawFile();
    {
        IniStore store("CursoTeclora.dat", false, config_);
        // A store opened with false is read-only: its writes change the lines in memory, and close
        // does not touch the file.
        store.writeString("A", "x", "changed");
        store.close();
    }
    EXPECT_EQ(rawFile(), before);
}

TEST_F(IniStoreTest, AFailedRewriteLeavesTheOldFileAndReportsTheError) {
    {
        IniStore store("CursoTeclora.dat", true, config_);
        store.writeString("Ana", "pwd", "secreto");
    }
    const std::string before = rawFile();

    // Few attempts with 1 ms between them make the failing path finish quickly.
    IniStoreConfig quick = config_;
    quick.openAttempts = 3;
    quick.retryDelay = std::chrono::milliseconds(1);
    IniStore store("CursoTeclora.dat", true, quick);
    // 200 sections make the rewrite far longer than the 64-byte limit set below.
    for (int i = 0; i < 200; ++i) store.writeString("User" + std::to_string(i), "Idioma", "0");
    // Make every write beyond 64 bytes fail, as a full disk would.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // With the file-size limit exceeded, the default action of SIGXFSZ ends the process; ignoring
    // it makes the write fail with an error instead.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    bool threw = false;
    try {
        store.close();
    } catch (const IniStoreError& e) {
        threw = true;
        // The message names the file as it was passed to the constructor, not the full path.
        EXPECT_EQ(std::string(e.what()), "Unable to write to CursoTeclora.dat");
    }
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw);
    // The file on disk keeps its old bytes, because the failed rewrite never replaced it.
    EXPECT_EQ(rawFile(), before);
    int files = 0;
    // Only the users file may remain besides the lock: a leftover temporary file or a backup would
    // raise the count.
    for (const auto& e : fs::directory_iterator(dir_)) files += e.path().extension() == ".lock" ? 0 : 1;
    EXPECT_EQ(files, 1) << "no temporary file may be left behind";
}

TEST_F(IniStoreTest, AStoreDestroyedWithoutCloseReportsAFailedRewrite) {
    {
        IniStore store("CursoTeclora.dat", true, config_);
        store.writeString("Ana", "pwd", "1");
    }
    const std::string before = rawFile();
    std::vector<std::string> reported;
    IniStoreConfig cfg = config_;
    cfg.openAttempts = 2;
    cfg.retryDelay = std::chrono::milliseconds(1);
    // A destructor cannot throw out to the caller here, so the failure reaches this callback
    // instead.
    cfg.onWriteError = [&](const std::string& m) { reported.push_back(m); };
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    {
        IniStore store("CursoTeclora.dat", true, cfg);
        store.writeString("Ana", "pwd", std::string(200, 'x'));
        struct rlimit small = old;
        small.rlim_cur = 16;
        // The limit is set after writeString, so only the destructor's rewrite runs into it.
        setrlimit(RLIMIT_FSIZE, &small);
    }  // destroyed here: the rewrite fails
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(reported, (std::vector<std::string>{"Unable to write to CursoTeclora.dat"}));
    EXPECT_EQ(rawFile(), before);
}

TEST_F(IniStoreTest, ALineWithoutSeparatorIsNoEntry) {
    // "broken" has no separator, so reads and key listings skip it, while the next line still
    // counts as an entry.
    writeOurs("~S|\r\nbroken\r\nk" + kSep + "v\r\n");
    IniStore store("CursoTeclora.dat", false, config_);
    EXPECT_EQ(store.readString("S", "broken", "dflt"), "dflt");
    std::vector<std::string> keys;
    store.readSection("S", keys);
    EXPECT_EQ(keys, std::vector<std::string>{"k"});
}

TEST_F(IniStoreTest, ASecondWriterWaitsBoundedThenReports) {
    IniStore first("CursoTeclora.dat", true, config_);
    IniStoreConfig impatient = config_;
    impatient.openAttempts = 3;
    impatient.retryDelay = std::chrono::milliseconds(1);
    int pumps = 0;
    impatient.processEvents = [&] { ++pumps; };
    // With three attempts, processEvents runs between them: twice in total, as checked below.
    EXPECT_THROW(IniStore("CursoTeclora.dat", true, impatient), IniStoreError);
    EXPECT_EQ(pumps, 2);
    // Readers are not blocked, and once the first store is closed a writer gets in.
    EXPECT_NO_THROW(IniStore("CursoTeclora.dat", false, impatient));
    first.close();
    EXPECT_NO_THROW(IniStore("CursoTeclora.dat", true, impatient));
}

TEST_F(IniStoreTest, UnopenableFileNamesTheFile) {
    IniStoreConfig cfg = config_;
    cfg.openAttempts = 2;
    cfg.retryDelay = std::chrono::milliseconds(1);
    try {
        // The store is opened read-only and the folders do not exist; the error text must contain
        // the path.
        IniStore store((dir_ / "no/such/folder/x.dat").string(), false, cfg);
        FAIL() << "expected an error";
    } catch (const IniStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("no/such/folder/x.dat"), std::string::npos);
    }
}

TEST_F(IniStoreTest, LineBreaksOfAnyKindSplitTheContent) {
    // LF, lone CR and CRLF all end a line, and the last line needs no break at all.
    writeOurs("~A|\nx" + kSep + "1\r~B|\r\ny" + kSep + "2");
    IniStore store("CursoTeclora.dat", false, config_);
    EXPECT_EQ(store.lines(), (std::vector<std::string>{"~A|", "x" + kSep + "1", "~B|", "y" + kSep + "2"}));
    EXPECT_EQ(store.readString("B", "y", ""), "2");
}

// The folder's files besides the users file and its lock.
std::vector<std::string> othersIn(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name != "CursoTeclora.dat" && name != "CursoTeclora.dat.lock") out.push_back(name);
    }
    return out;
}

TEST_F(IniStoreTest, AnotherPhraseAForeignOrADamagedFileIsRefusedAndLeftByteForByte) {
    {
        IniStore store("CursoTeclora.dat", true, config_);
        for (int i = 0; i < 40; ++i) {
            store.writeString("Alumno" + std::to_string(i), "pwd",
                              "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");
            store.writeInteger("Alumno" + std::to_string(i), "NLeccion", i);
        }
        store.close();
    }
    const std::string good = rawFile();
    // joinedText gives the content without the check line, so each case can build its own variant
    // of it.
    const std::string content = IniStore("CursoTeclora.dat", false, config_).joinedText();
    const std::string other = "una frase distinta para cifrar!!";
    const std::string oneLetterOff = "0123456789abcdefghijklmnopqrsTuv";
    std::string flipped = good;
    // Flipping bit 0x20 of one middle byte stands for on-disk damage.
    flipped[flipped.size() / 2] ^= 0x20;
    const std::string plain = withCheckLine(content);
    std::string random(4096, '\0');
    unsigned seed = 7;
    // The bytes are a fixed pseudo-random fill from seed 7, the same on every run.
    for (char& c : random) c = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);

    struct Case {
        const char* what;
        std::string bytes;
        StoreFault fault;
    };
    // The first five cases must be told apart from the last three: another phrase, even one letter
    // away from the right one, or text that is no users file at all, gives NotOurs. A changed
    // byte, a file cut at a line end after its check line, or an older file without a check line
    // cut mid-line gives Damaged.
    const Case cases[] = {
        {"another phrase", encipherStore(storeCheckLine(content, other) + "\r\n" + content, other),
         StoreFault::NotOurs},
        {"a phrase one letter off",
         encipherStore(storeCheckLine(content, oneLetterOff) + "\r\n" + content, oneLetterOff),
         StoreFault::NotOurs},
        {"an older file of another phrase", encipherStore(content, other), StoreFault::NotOurs},
        {"a plain INI file", "[opciones]\r\nVerResultados=1\r\n", StoreFault::NotOurs},
        {"random bytes", random, StoreFault::NotOurs},
        {"a byte changed", flipped, StoreFault::Damaged},
        {"cut short at a line end",
         encipherStore(plain.substr(0, plain.rfind("\r\n~") + 2), config_.keyPhrase), StoreFault::Damaged},
        {"an older file cut in a line",
         encipherStore(content.substr(0, content.size() / 2), config_.keyPhrase), StoreFault::Damaged},
    };
    for (const Case& c : cases) {
        // Both read-only and writing stores must refuse the file.
        for (bool holdOpen : {false, true}) {
            tmp_.write("CursoTeclora.dat", c.bytes);
            try {
                IniStore store("CursoTeclora.dat", holdOpen, config_);
                ADD_FAILURE() << c.what << ": trusted";
            } catch (const IniStoreError& e) {
                EXPECT_EQ(e.fault(), c.fault) << c.what;
                // Language index 0 gives the Spanish text.
                const std::string message = cp1252ToUtf8(storeErrorMessage(e, 0));
                EXPECT_NE(message.find(path()), std::string::npos) << message;
                EXPECT_NE(message.find("No se ha modificado."), std::string::npos) << message;
            }
            EXPECT_EQ(rawFile(), c.bytes) << c.what;
            // Nothing may be created beside the refused file: no backup and no temporary file. The
            // lock is not counted.
            EXPECT_TRUE(othersIn(dir_).empty()) << c.what << ": nothing written beside it";
        }
    }
    tmp_.write("CursoTeclora.dat", good);
    // The good bytes, put back, open and save, so the refusals above came from the bytes alone.
    EXPECT_NO_THROW(IniStore("CursoTeclora.dat", true, config_).close());
}

TEST_F(IniStoreTest, AnOlderFileWithoutTheCheckLineOpensAndGetsItAtTheNextRewrite) {
    const std::string old = "~Ana|\r\npwd" + kSep + "viejo\r\n~Luis|\r\nNCurso" + kSep + "2\r\n";
    tmp_.write("CursoTeclora.dat", encipherStore(old, config_.keyPhrase));
    const std::string before = rawFile();
    {
        IniStore store("CursoTeclora.dat", true, config_);
        EXPECT_EQ(store.readString("Ana", "pwd", ""), "viejo");
        // A file without a check line opens, and its content comes back exactly as it was written.
        EXPECT_EQ(store.joinedText(), old);
        store.writeString("Ana", "NLeccion", "3");
        store.close();
    }
    EXPECT_EQ(plainFile(), withCheckLine("~Ana|\r\nNLeccion" + kSep + "3\r\npwd" + kSep +
                                         "viejo\r\n~Luis|\r\nNCurso" + kSep + "2\r\n"));
    // The rewrite adds the check line, and the backup holds the old raw bytes unchanged.
    EXPECT_EQ(TempFolder::read(storeBackupPath(path())), before);
}

TEST_F(IniStoreTest, EachRewriteKeepsThePreviousFileAsTheBackupAndBothStayPrivate) {
    const std::string backup = storeBackupPath(path());
    {
        IniStore store("CursoTeclora.dat", true, config_);
        store.writeString("Ana", "NLeccion", "1");
        store.close();
    }
    // The first close replaced an empty file, so no backup was made.
    EXPECT_FALSE(fs::exists(backup)) << "an empty file is no copy worth keeping";
    // A file left readable by everybody by an older build.
    fs::permissions(path(), static_cast<fs::perms>(0644));
    const std::string first = rawFile();
    for (const char* lesson : {"2", "3"}) {
        const std::string previous = rawFile();
        IniStore store("CursoTeclora.dat", true, config_);
        store.writeString("Ana", "NLeccion", lesson);
        store.close();
        EXPECT_EQ(TempFolder::read(backup), previous);
        // After each rewrite, both the file and its backup have mode 0600, even though the file
        // was set to 0644 before.
        EXPECT_EQ(fileStatus(path()).mode, 0600u);
        EXPECT_EQ(fileStatus(backup).mode, 0600u);
    }
    EXPECT_NE(TempFolder::read(backup), first);
    // The backup is a users file like the other: copied back, it opens.
    fs::copy_file(backup, path(), fs::copy_options::overwrite_existing);
    // After the saves of lessons 2 and 3, the backup holds the lesson-2 file; copied over the
    // users file, it opens and reads "2".
    EXPECT_EQ(IniStore("CursoTeclora.dat", false, config_).readString("Ana", "NLeccion", ""), "2");
}

TEST_F(IniStoreTest, LeftoverTemporaryFilesOfInterruptedSavesGoAtTheNextSave) {
    {
        IniStore store("CursoTeclora.dat", true, config_);
        store.writeString("Ana", "NLeccion", "1");
    }
    // The leftover name is the users file name, a dot and six characters, the form the temporaries
    // lambda below counts.
    tmp_.write("CursoTeclora.dat.k9Lm2P", std::string(5000, 'x'));
    IniStore("CursoTeclora.dat", false, config_);
    EXPECT_TRUE(fs::exists(tmp_.path("CursoTeclora.dat.k9Lm2P")))
        << "a reader holds no lock: a save may be writing it";
    // Only a writer's save removes the leftover file.
    IniStore("CursoTeclora.dat", true, config_).close();
    EXPECT_FALSE(fs::exists(tmp_.path("CursoTeclora.dat.k9Lm2P")));
}

TEST_F(IniStoreTest, APipeNamedAsTheUsersFileIsRefusedAtOnce) {
    // A FIFO sits where the users file should be; open would block waiting for a writer, hence
    // finishesWithin.
    ASSERT_EQ(::mkfifo(path().c_str(), 0600), 0);
    for (bool holdOpen : {false, true}) {
        EXPECT_TRUE(finishesWithin(std::chrono::seconds(1), [&] {
            try {
                IniStore store("CursoTeclora.dat", holdOpen, config_);
            } catch (const IniStoreError& e) {
                // The refusal is an Open fault, and it carries NotRegular as its file error.
                return e.fault() == StoreFault::Open && e.fileError().fault == FileFault::NotRegular;
            }
            return false;
        })) << holdOpen;
    }
}

TEST_F(IniStoreTest, ASectionWithACutHeaderIsReachedByTheNameItIsListedUnder) {
    const std::string longName(300, 'n');
    {
        IniStore store("CursoTeclora.dat", true, config_);
        store.writeString("Ana", "pwd", "a");
        // A 300-character name is cut when saved, like the long name in
        // LinesAreCutAt255Characters.
        store.writeString(longName, "pwd", "secreto");
        store.writeString(longName, "NLeccion", "3");
        store.close();
    }
    IniStore store("CursoTeclora.dat", true, config_);
    std::vector<std::string> names;
    store.readSections(names);
    ASSERT_EQ(names.size(), 2u);
    const std::string listed = names[1];
    // The section is listed under 253 characters. Reads, writes and erasing by that name, or by
    // the full name, all reach the one section.
    EXPECT_EQ(listed, std::string(253, 'n'));
    EXPECT_EQ(store.readString(listed, "pwd", ""), "secreto");
    EXPECT_EQ(store.readString(longName, "pwd", ""), "secreto");
    store.writeString(listed, "NLeccion", "4");
    EXPECT_EQ(store.readInteger(longName, "NLeccion", 0), 4);
    store.readSections(names);
    // Writing through the listed name updated the existing section instead of adding a new one.
    EXPECT_EQ(names.size(), 2u) << "no second section";
    store.eraseSection(listed);
    store.readSections(names);
    EXPECT_EQ(names, std::vector<std::string>{"Ana"});
}

TEST(IniStoreMessages, TheFileAndTheReasonInTheLearnersLanguage) {
    TempFolder tmp;
    const std::string file = tmp.path("CursoTeclora.dat");
    struct Case {
        StoreFault fault;
        FileError error;
        const char* es;  // after the file's name
        const char* en;
    } cases[] = {
        {StoreFault::Write, {FileFault::System, ENOSPC}, ": el disco está lleno.", ": the disk is full."},
        {StoreFault::Write,
         {FileFault::System, EROFS},
         ": el disco o la carpeta es de solo lectura.",
         ": the disk or the folder is read-only."},
        {StoreFault::Open,
         {FileFault::System, EACCES},
         ": no tiene permiso para ello.",
         ": permission denied."},
        {StoreFault::Open,
         {FileFault::InUse, 0},
         ": otro programa lo está usando.",
         ": another program is using it."},
    };
    for (const auto& c : cases) {
        // A Write fault gives the "could not write" wording, and any other fault the "could not
        // open" one. Index 0 gives Spanish and 1 English, and the errno or InUse picks the reason.
        const IniStoreError e(c.fault, "CursoTeclora.dat", file, c.error);
        const bool writing = c.fault == StoreFault::Write;
        EXPECT_EQ(cp1252ToUtf8(storeErrorMessage(e, 0)),
                  (writing ? "No se ha podido escribir en " : "No se ha podido abrir ") + file + c.es);
        EXPECT_EQ(cp1252ToUtf8(storeErrorMessage(e, 1)),
                  (writing ? "Unable to write to " : "Unable to open ") + file + c.en);
    }
    // A damaged file points at its last good copy when there is one.
    const IniStoreError damaged(StoreFault::Damaged, "CursoTeclora.dat", file);
    EXPECT_EQ(cp1252ToUtf8(storeErrorMessage(damaged, 1)),
              "The users file " + file +
                  " is damaged: its content is no longer what the program saved. It has been "
                  "left as it is.");
    // Once a ".bak" file exists, the Spanish message for a damaged file points to it as the last
    // good copy.
    tmp.write("CursoTeclora.dat.bak", "x");
    EXPECT_NE(
        cp1252ToUtf8(storeErrorMessage(damaged, 0)).find("La última copia buena está en " + file + ".bak"),
        std::string::npos);
}

// Another program saving in a loop is killed again and again while its save is under way: the
// users file always reads whole and trusted, no save is half there, and the next start leaves no
// temporary file behind.
TEST(UsersFileKillLoop, KillsDuringSavesLeaveTheFileWholeAndNoTemporaryFileAfterTheNextStart) {
    TempFolder dir;
    IniStoreConfig cfg;
    cfg.dataFolder = dir.root().string();
    // 300 users with 21 sections of 36 keys each, plus one counter section.
    constexpr int kUsers = 300;
    {
        // A school's file of a few megabytes: each save takes some milliseconds to write.
        IniStore store("CursoTeclora.dat", true, cfg);
        for (int u = 0; u < kUsers; ++u) {
            for (int lesson = 0; lesson <= 20; ++lesson) {
                const std::string section =
                    "Alumno" + std::to_string(u) +
                    (lesson ? "_Estos_son_los_resultados_de_la_leccion_" + std::to_string(lesson) : "");
                for (int k = 0; k < 36; ++k)
                    store.writeString(section, "Clave" + std::to_string(k), "12345678");
            }
        }
        store.writeInteger("Contador", "n", 0);
        store.close();
    }
    const auto temporaries = [&] {
        int found = 0;
        for (const auto& e : fs::directory_iterator(dir.root())) {
            const std::string name = e.path().filename().string();
            // The name length matches the users file name plus a dot and six characters; the
            // lock's name is shorter.
            found += name.size() == std::string("CursoTeclora.dat.XXXXXX").size() &&
                             name != "CursoTeclora.dat.lock"
                         ? 1
                         : 0;
        }
        return found;
    };

    std::mt19937 random(27);
    int kills = 0, cutShort = 0, lastCount = 0;
    for (int round = 0; round < 60; ++round) {
        int saving[2];
        ASSERT_EQ(::pipe(saving), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(saving[0]);
            for (;;) {
                IniStore store("CursoTeclora.dat", true, cfg);
                // Each save bumps the counter by one, so a save that lands whole shows up as a
                // higher count.
                const int n = store.readInteger("Contador", "n", 0) + 1;
                store.writeInteger("Contador", "n", n);
                // Values of changing length, so the file's size changes from save to save.
                store.writeString("Alumno" + std::to_string(n % kUsers), "Clave0",
                                  std::string(n % 50 + 1, 'v'));
                (void)!::write(saving[1], "s", 1);  // the save starts now
                store.close();
            }
        }
        ::close(saving[1]);
        char byte;
        // The parent blocks until the child reaches its first save; the kill then comes after a
        // random 0 to 59999 µs.
        ASSERT_EQ(::read(saving[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(saving[0]);
        ++kills;
        // A temporary file left after the kill means the save was cut off while writing.
        if (temporaries() > 0) ++cutShort;
        // Whole and trusted, every section there, and the saves counted never go back.
        IniStore store("CursoTeclora.dat", false, cfg);
        std::vector<std::string> sections;
        store.readSections(sections);
        // 300 × 21 + 1 = 6301 sections must be there after every kill.
        ASSERT_EQ(sections.size(), kUsers * 21u + 1) << "after kill " << kills;
        const int count = store.readInteger("Contador", "n", -1);
        // A killed save either lands whole or not at all, so the counter never goes back.
        ASSERT_GE(count, lastCount) << "after kill " << kills;
        lastCount = count;
    }
    EXPECT_GE(kills, 50);
    // The next start tidies up; the next save leaves the file and its backup, both private.
    removeInterruptedSaves(dir.root().string(), "CursoTeclora.dat");
    EXPECT_EQ(temporaries(), 0);
    {
        IniStore store("CursoTeclora.dat", true, cfg);
        store.writeInteger("Contador", "n", lastCount + 1);
        store.close();
    }
    // The backup holds the file as it was before this last save, so it reads lastCount and not
    // lastCount + 1.
    EXPECT_EQ(IniStore(storeBackupPath(cfg.dataFolder + "/CursoTeclora.dat"), false, cfg)
                  .readInteger("Contador", "n", -1),
              lastCount);
    EXPECT_EQ(fileStatus(cfg.dataFolder + "/CursoTeclora.dat").mode, 0600u);
    EXPECT_EQ(fileStatus(storeBackupPath(cfg.dataFolder + "/CursoTeclora.dat")).mode, 0600u);
    EXPECT_EQ(temporaries(), 0);
    std::printf(
        "kill loop: %d kills, %d of them during a save's writing (temporary file left), %d saves completed\n",
        kills, cutShort, lastCount);
}

}  // namespace
}  // namespace teclora

/*
 * Tests IniFile, which reads and writes a settings file of bracketed section headers and key=value
 * lines. Each test gets a fresh temporary folder from the fixture. Saved text is compared byte for
 * byte: CRLF line breaks, and a blank line between sections. Values are read back through a second
 * object on the same path. Further cases cover hand-edited lines, names compared without regard to
 * case, files too large or not regular, failed saves and their messages in the learner's language,
 * and two processes writing one file at once.
 */
#include "core/foundation/ini_file.h"

#include "file_size_limit.h"
#include "finishes_within.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/foundation/cp1252.h"
#include "core/foundation/file_messages.h"

namespace fs = std::filesystem;

namespace teclora {
namespace {

class IniFileTest : public ::testing::Test {
  protected:
    // Most tests use this default name; the others pass their own file name.
    std::string file(const char* name = "CursoTeclora.Core.ini") const { return tmp_.path(name); }
    static std::string content(const std::string& path) { return TempFolder::read(path); }
    static void put(const std::string& path, const std::string& text) {
        // Binary mode writes the text unchanged, so a test can supply LF-only lines and see that a
        // later save turns them into CRLF.
        std::ofstream(path, std::ios::binary) << text;
    }

    TempFolder tmp_;
    // tmp_ is declared before dir_, so it is built first; swapping the two declarations would bind
    // the reference before the folder exists.
    const fs::path& dir_ = tmp_.root();
};

TEST_F(IniFileTest, WritesAtOnceAndReadsBackWithCp1252Keys) {
    IniFile ini(file("CursoTeclora.Teclado.ini"));
    ASSERT_TRUE(ini.writeInteger("Pepe", "Tema", 3));
    ASSERT_TRUE(ini.writeInteger("Pepe", cp("Línea"), 12));
    ASSERT_TRUE(ini.writeString("Pepe", "Escrito", cp("el niño")));
    ASSERT_TRUE(ini.writeInteger("Pepe", cp("Posición"), 140));
    ASSERT_TRUE(ini.writeBool("opciones", "VerTeclado", false));
    // Sections come out in the order they were first written, each key under its section in write
    // order, with a blank line between the two sections.
    EXPECT_EQ(content(ini.path()),
              "[Pepe]\r\nTema=3\r\nL\xEDnea=12\r\nEscrito=el ni\xF1o\r\nPosici\xF3n=140\r\n\r\n"
              "[opciones]\r\nVerTeclado=0\r\n");
    IniFile other(ini.path());                                 // a new object per operation, nothing cached
    EXPECT_EQ(other.readInteger("pepe", cp("LÍNEA"), 0), 12);  // sections and keys ignore case
    EXPECT_EQ(other.readString("Pepe", "Escrito", ""), cp("el niño"));
    EXPECT_FALSE(other.readBool("opciones", "VerTeclado", true));
    // VerManos was never written, so the default true comes back.
    EXPECT_TRUE(other.readBool("opciones", "VerManos", true));
    EXPECT_EQ(other.readSections(), (std::vector<std::string>{"Pepe", "opciones"}));
}

TEST_F(IniFileTest, NonNumbersReadAsTheDefault) {
    // This gives five cases: a non-number, a number padded with spaces, a hex number, an empty
    // value, and (below) a missing section.
    put(file(), "[size]\nwidth=abc\nheight= 560 \nleft=0x10\ntop=\n");
    IniFile ini(file());
    EXPECT_EQ(ini.readInteger("size", "width", 1004), 1004);
    EXPECT_EQ(ini.readInteger("size", "height", 0), 560);
    // The text 0x10 is read as hex: 1×16 + 0 = 16.
    EXPECT_EQ(ini.readInteger("size", "left", 0), 16);
    EXPECT_EQ(ini.readInteger("size", "top", 10), 10);
    EXPECT_EQ(ini.readInteger("missing", "top", 10), 10);
}

TEST_F(IniFileTest, HandEditedLinesAreKeptWhenAValueChanges) {
    put(file(),
        "; my notes\n[opciones]\n# odd line\nVerManos=1\ngarbage without equals\n\n[colores]\nfondo=5\n");
    IniFile ini(file());
    ASSERT_TRUE(ini.writeBool("opciones", "VerManos", false));
    ASSERT_TRUE(ini.writeBool("opciones", "VerTeclado", true));
    ASSERT_TRUE(ini.writeInteger("colores", "texto", 7));
    // The comments, the odd lines and the line without '=' all stay where they were. A new key
    // goes after the last line of its section, before the blank line. Every LF becomes CRLF.
    EXPECT_EQ(content(file()),
              "; my notes\r\n[opciones]\r\n# odd line\r\nVerManos=0\r\ngarbage without "
              "equals\r\nVerTeclado=1\r\n\r\n"
              "[colores]\r\nfondo=5\r\ntexto=7\r\n");
}

TEST_F(IniFileTest, EraseSectionAndMissingFile) {
    IniFile missing(file("nothing.ini"));
    EXPECT_EQ(missing.readString("a", "b", "dflt"), "dflt");
    EXPECT_TRUE(missing.readSections().empty());
    put(file(), "[a]\r\nx=1\r\n[b]\r\ny=2\r\n");
    IniFile ini(file());
    ASSERT_TRUE(ini.eraseSection("A"));
    // Passing "A" erases the section written as "[a]", because section names are compared without
    // regard to case.
    EXPECT_EQ(content(file()), "[b]\r\ny=2\r\n");
}

TEST_F(IniFileTest, ErasingASectionWrittenTwiceByHandErasesBothCopies) {
    put(file(), "[a]\r\nx=1\r\n[b]\r\ny=2\r\n[A]\r\nx=old\r\n");
    IniFile ini(file());
    ASSERT_TRUE(ini.eraseSection("a"));
    // Both copies ("[a]" and "[A]") are gone, so neither a lookup nor a read finds the later
    // copy's x=old.
    EXPECT_FALSE(ini.sectionExists("a"));
    EXPECT_EQ(ini.readString("a", "x", "gone"), "gone");
    EXPECT_EQ(content(file()), "[b]\r\ny=2\r\n");
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenReportsFalseAndKeepsItsContent) {
    IniFile ini((dir_ / "no_such_folder" / "x.ini").string());
    EXPECT_FALSE(ini.writeString("a", "b", "c"));
    // The save fails without creating the missing folder.
    EXPECT_FALSE(fs::exists(dir_ / "no_such_folder"));
}

TEST_F(IniFileTest, AFileFarLargerThanTheProgramWritesIsLeftAsideAndNeverRewritten) {
    const std::string path = file();
    // Real settings at the start, then a mass of lines: too large to be an options file.
    std::string big = "[opciones]\r\nVerTeclado=0\r\n";
    while (big.size() <= IniFile::kOptionsLimit) big += "; " + std::string(98, 'x') + "\r\n";
    // Each filler line is 2 + 98 + 2 = 102 bytes; lines are added until the text passes
    // kOptionsLimit.
    put(path, big);
    IniFile ini(path);
    ASSERT_TRUE(ini.problem());
    EXPECT_EQ(ini.problem()->fault, FileFault::TooLarge);
    EXPECT_TRUE(ini.readBool("opciones", "VerTeclado", true)) << "the default, not the value in the file";
    // Writing and erasing are refused as well, and the file's bytes stay exactly as they were put.
    EXPECT_FALSE(ini.writeBool("opciones", "VerTeclado", true));
    EXPECT_EQ(ini.lastError().fault, FileFault::TooLarge);
    EXPECT_FALSE(ini.eraseSection("opciones"));
    EXPECT_EQ(content(path), big);
    // The first argument true asks for the reading wording and the last argument 0 for Spanish;
    // the next test uses false and 1 for the saving wording in English.
    EXPECT_EQ(
        cp1252ToUtf8(settingsFileMessage(true, path, *ini.problem(), 0)),
        "No se ha podido leer el archivo " + path +
            ": es mayor que cualquier archivo que escriba el programa. Se deja de lado y no se modificará.");
    // A larger limit (the save points' file) takes it.
    EXPECT_FALSE(IniFile(path, 4 << 20).problem());
    EXPECT_FALSE(IniFile(path, 4 << 20).readBool("opciones", "VerTeclado", true));
}

TEST_F(IniFileTest, APipeOrAFolderIsRefusedAtOnceAndLeftInPlace) {
    const std::string pipe = file("CursoTeclora.Teclado.Op.ini");
    // Opening a FIFO for reading blocks until a writer appears, so the checks run inside
    // finishesWithin to catch a hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(file("CursoTeclora.Core.ini"));
    for (const std::string& path : {pipe, file("CursoTeclora.Core.ini")}) {
        EXPECT_TRUE(finishesWithin(std::chrono::seconds(1), [&] {
            IniFile ini(path);
            return ini.problem() && ini.problem()->fault == FileFault::NotRegular &&
                   ini.readString("opciones", "x", "dflt") == "dflt" &&
                   !ini.writeString("opciones", "x", "1") && ini.lastError().fault == FileFault::NotRegular;
        })) << path;
    }
    struct stat st {};
    ASSERT_EQ(::stat(pipe.c_str(), &st), 0);
    // The FIFO is still a FIFO: it was neither replaced by a regular file nor removed.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(IniFileTest, AFailedSaveSaysWhyInTheLearnersLanguage) {
    IniFile ini(file());
    ASSERT_TRUE(ini.writeString("opciones", "VerTeclado", "1"));
    {
        // The save attempted inside this scope fails; the message checked below names a full disk.
        const FileSizeLimit full(8);
        EXPECT_FALSE(ini.writeString("opciones", "VerManos", "1"));
    }
    // The failed save leaves the earlier content as it was, without the VerManos line.
    EXPECT_EQ(content(file()), "[opciones]\r\nVerTeclado=1\r\n");
    EXPECT_EQ(cp1252ToUtf8(settingsFileMessage(false, file(), ini.lastError(), 1)),
              "Could not save to the file " + file() + ": the disk is full.");
}

TEST_F(IniFileTest, TwoProgramsWritingAtOnceKeepEachOthersValues) {
    const std::string path = file("CursoTeclora.Teclado.ini");
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        // Two children write 60 keys each into their own section at the same time. If one child
        // saved over the file from a stale copy, the other child's keys would be lost, and the
        // reads below would get -1.
        children[c] = ::fork();
        // Each child ends with _exit, so it never goes back into the loop or the test runner after
        // its writes.
        if (children[c] == 0) {
            IniFile ini(path);
            for (int i = 0; i < 60; ++i)
                ini.writeInteger("Pos" + std::to_string(c), "k" + std::to_string(i), i);
            ::_exit(0);
        }
    }
    for (pid_t child : children) ::waitpid(child, nullptr, 0);
    // The parent reads only after both children have ended, through a new object.
    IniFile ini(path);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(ini.readInteger("Pos" + std::to_string(c), "k" + std::to_string(i), -1), i)
                << c << " " << i;
}

}  // namespace
}  // namespace teclora

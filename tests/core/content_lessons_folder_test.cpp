/*
 * Tests scanLessonsFolder, which turns a folder on disk into a tree of LessonFolderEntry, and
 * lessonsFolder, which picks the folder from command-line arguments. The fixture builds a fresh
 * temporary folder for each test and flattens the scanned tree into an indented outline of
 * captions. The cases cover which file names count as lessons, word-processor documents switched
 * on by a flag or by a callback, and folders that are missing, locked or that loop back on
 * themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/content/lessons_folder.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {
namespace fs = std::filesystem;

class ContentLessonsFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps concurrent runs apart, and remove_all clears whatever
        // an earlier run left behind.
        root_ = fs::temp_directory_path() / ("teclora_lessons_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        std::error_code ec;
        // The locked folder has no permissions, so access is restored first or remove_all could
        // not enter it. The error_code forms keep TearDown from throwing when the folder is gone.
        fs::permissions(root_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }
    void touch(const fs::path& relative) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << "x";
    }
    // Captions as an indented outline (UTF-8), folders marked with "/".
    static void outline(const std::vector<LessonFolderEntry>& entries, const std::string& indent,
                        std::vector<std::string>& out) {
        for (const auto& e : entries) {
            // Captions are CP-1252 and are converted for comparison. Children are indented two
            // spaces deeper than their parent.
            out.push_back(indent + cp1252ToUtf8(e.caption) + (e.isFolder ? "/" : ""));
            outline(e.children, indent + "  ", out);
        }
    }
    std::vector<std::string> scan(bool word) {
        std::vector<std::string> out;
        outline(scanLessonsFolder(root_, word), "", out);
        return out;
    }
    fs::path root_;
};

// Only the exact lowercase extensions .txt and .lec count, so c.TXT is left out, and .docx and
// .odt count only when word is true. Hidden folders are dropped, and so are folders with no lesson
// file anywhere below them. "A.lec" sorts before "b.txt", and "Ñu.txt" comes last.
TEST_F(ContentLessonsFolder, FilesByExactExtensionAndNonEmptyFolders) {
    for (const char* f : {"b.txt", "A.lec", "c.TXT", "notes.md", "d.docx", "e.odt", "Ñu.txt", "sub/x.lec",
                          "sub/deeper/y.txt", ".hidden/z.txt", "empty/readme.md", "emptier/none/void.bin"}) {
        touch(f);
    }
    fs::create_directories(root_ / "bare");
    EXPECT_EQ(scan(false), (std::vector<std::string>{"A.lec", "b.txt", "sub/", "  deeper/", "    y.txt",
                                                     "  x.lec", "Ñu.txt"}));
    EXPECT_EQ(scan(true), (std::vector<std::string>{"A.lec", "b.txt", "d.docx", "e.odt", "sub/", "  deeper/",
                                                    "    y.txt", "  x.lec", "Ñu.txt"}));
    // Each entry keeps its full path. entries[2] is the folder "sub", and its second child is
    // x.lec.
    const auto entries = scanLessonsFolder(root_, false);
    EXPECT_EQ(entries[0].path, root_ / "A.lec");
    EXPECT_EQ(entries[2].children[1].path, root_ / "sub" / "x.lec");
}

// Asking whether the word processor runs starts it: the question waits for a document, and is asked once.
TEST_F(ContentLessonsFolder, WordProcessorAskedOnlyForDocumentsAndOnce) {
    // The callback form decides whether documents are listed. The test checks that it runs only
    // when the folder holds a document.
    touch("a.txt");
    touch("sub/b.lec");
    int asked = 0;
    const auto ask = [&asked] {
        ++asked;
        return true;
    };
    // With no .docx or .odt present, the callback is never called.
    EXPECT_EQ(scanLessonsFolder(root_, ask).size(), 2u);
    EXPECT_EQ(asked, 0);
    touch("c.docx");
    touch("sub/d.odt");
    // There are documents in two folders, but the callback is still called just once, and both
    // documents are kept.
    const auto entries = scanLessonsFolder(root_, ask);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].children.size(), 2u);
}

// A missing folder and an empty path both give an empty result.
TEST_F(ContentLessonsFolder, MissingUnreadableAndLoopingFoldersYieldNothingBad) {
    EXPECT_TRUE(scanLessonsFolder(root_ / "missing", true).empty());
    EXPECT_TRUE(scanLessonsFolder({}, true).empty());
    touch("ok.txt");
    touch("loop/l.txt");
    // The expected outline shows that the link back to the root adds nothing, so the scan does not
    // recurse through it.
    fs::create_directory_symlink(root_, root_ / "loop" / "back");  // must not recurse forever
    touch("locked/secret.txt");
    fs::permissions(root_ / "locked", fs::perms::none);
    const auto result = scan(false);
    // A root user can read the locked folder, so the exact outline is checked only for other
    // users. The size bound holds for both.
    if (::geteuid() != 0) {  // root reads anything
        EXPECT_EQ(result, (std::vector<std::string>{"loop/", "  l.txt", "ok.txt"}));
    }
    EXPECT_LE(result.size(), 5u);
}

// The switch name must match in lowercase, and the first one given wins. A path without a trailing
// separator keeps only its parent folder, backslashes become slashes, and a value with no
// separator gives an empty path.
TEST(ContentLessonsFolderArgument, FolderFromTheCommandLine) {
    const fs::path data = "/data/";
    struct Case {
        std::vector<std::string> args;
        fs::path folder;
    };
    const Case cases[] = {
        {{}, data},
        {{"/Basic"}, data},
        {{"/rutacarpetaleccionesexternas:/home/ana/lecciones/"}, "/home/ana/lecciones/"},
        {{"/rutacarpetaleccionesexternas:/home/ana/lecciones"}, "/home/ana/"},
        {{"/rutacarpetaleccionesexternas:C:\\cursos\\mias\\"}, "C:/cursos/mias/"},
        {{"/Turbo", "/rutacarpetaleccionesexternas:/a/", "/rutacarpetaleccionesexternas:/b/"}, "/a/"},
        {{"/RUTACARPETALECCIONESEXTERNAS:/a/"}, data},
        {{"/rutacarpetaleccionesexternas:sinbarra"}, fs::path()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lessonsFolder(c.args, data), c.folder) << (c.args.empty() ? "" : c.args.back());
}

}  // namespace
}  // namespace teclora

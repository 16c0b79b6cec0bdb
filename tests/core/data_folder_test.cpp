/*
 * Tests where the program keeps its data and how the command line chooses that place. One test
 * checks the order of resolution over the given inputs, and another checks that a missing folder
 * is created. Other tests cover the data-dir option in both its forms, the choice between the two
 * users file names, and the start-up sweep that deletes temporary files left by interrupted saves.
 * Folders are made under the system temp path or a TempFolder and are removed again afterwards.
 */
#include "core/foundation/data_folder.h"

#include "core/app/interrupted_saves.h"
#include "core/foundation/file_system.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace teclora {
namespace {

TEST(DataFolder, ResolutionOrder) {
    const std::string writable = fs::temp_directory_path().string();
    const std::string missing = "/nonexistent/teclora/bin";
    struct Case {
        DataFolderInputs in;
        std::string expected;
    };
    // Each case blanks the source ahead of it: command line, environment, a writable third folder,
    // XDG with "/teclora" added, then the home folder with ".local/share/teclora". A third folder
    // that does not exist is passed over.
    const Case cases[] = {
        {{"/cli", "/env", writable, "/xdg", "/home/u"}, "/cli"},
        {{"", "/env", writable, "/xdg", "/home/u"}, "/env"},
        {{"", "", writable, "/xdg", "/home/u"}, writable},
        {{"", "", missing, "/xdg", "/home/u"}, "/xdg/teclora"},
        {{"", "", missing, "", "/home/u"}, "/home/u/.local/share/teclora"},
        {{"", "", missing, "relative/xdg", "/home/u"},
         "/home/u/.local/share/teclora"},  // XDG wants absolute paths
    };
    for (const auto& c : cases) EXPECT_EQ(resolveDataFolder(c.in), c.expected);
}

TEST(DataFolder, CreatedWhenMissingAndReportedWhenImpossible) {
    // The process id in the name keeps runs in other processes from sharing this folder, and
    // remove_all clears what an earlier run left.
    const fs::path base = fs::temp_directory_path() / ("teclora_df_" + std::to_string(::getpid()));
    fs::remove_all(base);
    std::string error;
    // Both levels "a" and "b" are missing, so preparing the folder must create the parents too.
    EXPECT_TRUE(prepareDataFolder((base / "a" / "b").string(), error)) << error;
    EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
    EXPECT_TRUE(fs::is_empty(base / "a" / "b")) << "the write probe must not stay behind";

    // A plain file where the folder should be.
    std::ofstream((base / "file").string()) << "x";
    // No folder can be created under a regular file, and the error text must contain the path that
    // was asked for.
    EXPECT_FALSE(prepareDataFolder((base / "file" / "sub").string(), error));
    EXPECT_NE(error.find((base / "file" / "sub").string()), std::string::npos);
    fs::remove_all(base);
}

TEST(DataFolder, CommandLineArgument) {
    // The value may follow as the next argument or after "=", and it may contain spaces; other
    // switches are ignored.
    EXPECT_EQ(dataDirArgument({"--data-dir", "/x"}), "/x");
    EXPECT_EQ(dataDirArgument({"/Crono", "--data-dir=/y z"}), "/y z");
    EXPECT_EQ(dataDirArgument({"/Core"}), std::nullopt);
    // Without a folder after it the option is an error, not silently ignored.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--data-dir"}, {"/Crono", "--data-dir="}}) {
        // Both a bare option and an empty "=" value give an empty string, not nullopt, together
        // with a non-empty error.
        EXPECT_EQ(dataDirArgument(args), "");
        EXPECT_NE(dataDirArgumentError(args), "");
    }
    EXPECT_EQ(dataDirArgumentError({"--data-dir", "/x"}), "");
    EXPECT_EQ(dataDirArgumentError({"/Core"}), "");
    // The mode switch is the first argument once the data folder is taken out.
    EXPECT_EQ(withoutDataDirArgument({"--data-dir", "/x", "/Turbo", "--data-dir=/y", "doc.txt"}),
              (std::vector<std::string>{"/Turbo", "doc.txt"}));
}

TEST(DataFolder, UsersFileNamePrefersTheOlderNameWhenItExists) {
    const fs::path base = fs::temp_directory_path() / ("teclora_users_" + std::to_string(::getpid()));
    fs::create_directories(base);
    // In an empty folder the newer name is chosen, and once "Teclora.dat" exists it wins.
    EXPECT_EQ(chooseUsersFileName(base.string()), "CursoTeclora.dat");
    std::ofstream((base / "Teclora.dat").string()) << "";
    EXPECT_EQ(chooseUsersFileName(base.string()), "Teclora.dat");
    fs::remove_all(base);
}

TEST(DataFolder, AtStartTheLeftoversOfInterruptedSavesGoUnlessAProgramIsSaving) {
    TempFolder dir;
    for (const char* name : {"CursoTeclora.dat", "CursoTeclora.Core.ini", "CursoTeclora.Teclado.ini"})
        dir.write(name, "kept");
    for (const char* leftover : {"CursoTeclora.dat.Ab3dE5", "CursoTeclora.dat.zz99ZZ",
                                 "CursoTeclora.Core.ini.Q1w2E3", "CursoTeclora.Teclado.ini.Ttt111"})
        dir.write(leftover, std::string(100, 'x'));
    // Another program is saving the keyboard course's positions just now.
    const FileLock saving(dir.path("CursoTeclora.Teclado.ini"));
    ASSERT_TRUE(saving.held());
    // Four leftovers are written, but the one beside the locked Teclado file is kept, so the count
    // of removed files is three.
    EXPECT_EQ(removeInterruptedSaves(dir.root().string(), "CursoTeclora.dat"), 3);
    EXPECT_TRUE(fs::exists(dir.path("CursoTeclora.Teclado.ini.Ttt111")));
    // The sweep deletes only the suffixed copies, never the real files they belong to.
    for (const char* name : {"CursoTeclora.dat", "CursoTeclora.Core.ini", "CursoTeclora.Teclado.ini"})
        EXPECT_EQ(TempFolder::read(dir.path(name)), "kept") << name;
    // After the sweep, a lock file sits beside the users file with owner-only read and write
    // permissions.
    EXPECT_EQ(fileStatus(dir.path("CursoTeclora.dat.lock")).mode, 0600u) << "as private as the users file";
}

}  // namespace
}  // namespace teclora

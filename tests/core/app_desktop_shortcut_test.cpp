// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/desktop_shortcut.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/foundation/cp1252.h"
#include "temp_folder.h"

namespace teclora {
namespace {

// Two layers of escaping are checked. desktopExecArgument quotes one Exec argument, and
// desktopStringValue then escapes that result as a string value. For example, the backslash in
// /opt/back\slash/t becomes two backslashes inside the quotes, then four after the string escapes.
TEST(DesktopShortcut, ExecArgumentsAreQuotedAsTheFormatRequires) {
    struct Case {
        const char* argument;
        const char* exec;   // as the argument appears in Exec before the string escapes
        const char* value;  // as written in the file
    };
    // A plain path stays bare. A percent sign is doubled even when no quotes are needed. A space,
    // quote, backslash, dollar, backtick or apostrophe forces quotes, and inside them only the
    // quote, backslash, dollar and backtick get a backslash. An empty argument becomes a pair of
    // quotes.
    const Case cases[] = {
        {"/usr/bin/teclora", "/usr/bin/teclora", "/usr/bin/teclora"},
        {"/home/ana/Mis programas/teclora", "\"/home/ana/Mis programas/teclora\"",
         "\"/home/ana/Mis programas/teclora\""},
        {"/opt/100%/teclora", "/opt/100%%/teclora", "/opt/100%%/teclora"},
        {"/opt/a b/50%", "\"/opt/a b/50%%\"", "\"/opt/a b/50%%\""},
        {"/opt/\"q\"/t", "\"/opt/\\\"q\\\"/t\"", "\"/opt/\\\\\"q\\\\\"/t\""},
        {"/opt/back\\slash/t", "\"/opt/back\\\\slash/t\"", "\"/opt/back\\\\\\\\slash/t\""},
        {"/opt/$HOME/`x`", "\"/opt/\\$HOME/\\`x\\`\"", "\"/opt/\\\\$HOME/\\\\`x\\\\`\""},
        {"/opt/it's", "\"/opt/it's\"", "\"/opt/it's\""},
        {"", "\"\"", "\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(desktopExecArgument(c.argument), c.exec) << c.argument;
        EXPECT_EQ(desktopStringValue(desktopExecArgument(c.argument)), c.value) << c.argument;
    }
    // Only the leading space becomes \s, while the inner spaces of the quoted paths above stay as
    // they are. Tab and newline become \t and \n, and a backslash is doubled.
    EXPECT_EQ(desktopStringValue(" a\tb\nc\\"), "\\sa\\tb\\nc\\\\");
}

TEST(DesktopShortcut, EntryRunsTheTargetWithTheSwitchInItsFolder) {
    const std::string text =
        shortcutEntryText(LauncherOption::Basic, "/home/ana/Mis programas/teclora-course");
    EXPECT_EQ(shortcutFileName(LauncherOption::Basic), "Teclora Basic.desktop");
    EXPECT_NE(text.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
    // The Basic option starts with the /Simple switch. The path is quoted because it holds a
    // space.
    EXPECT_NE(text.find("\nExec=\"/home/ana/Mis programas/teclora-course\" /Simple\n"), std::string::npos);
    // Path is the target's folder without a trailing slash, so the program starts in the folder it
    // lives in.
    EXPECT_NE(text.find("\nPath=/home/ana/Mis programas\n"), std::string::npos);
    EXPECT_NE(text.find("\nName=Teclora Basic\n"), std::string::npos);
    EXPECT_NE(text.find("\nComment=Arrancar la opción de Teclora \"Basic\"\n"), std::string::npos);
    EXPECT_NE(text.find("\nIcon=teclora\n"), std::string::npos);
    EXPECT_EQ(shortcutFileName(LauncherOption::PersonalTrainer), "Teclora Personal Trainer.desktop");
    // A target without spaces stays unquoted, and Personal Trainer's switch is /CoreA.
    EXPECT_NE(shortcutEntryText(LauncherOption::PersonalTrainer, "/t/p").find("Exec=/t/p /CoreA\n"),
              std::string::npos);
}

// A program told its data folder passes it on, quoted like the program's path.
TEST(DesktopShortcut, DataFolderIsCarriedOver) {
    // The data folder follows the switch after --data-dir and takes the same quoting.
    EXPECT_NE(shortcutEntryText(LauncherOption::Crono, "/usr/bin/teclora", "/srv/aula 3/datos")
                  .find("\nExec=/usr/bin/teclora /Crono --data-dir \"/srv/aula 3/datos\"\n"),
              std::string::npos);
    // Without a data folder no --data-dir is written at all.
    EXPECT_NE(
        shortcutEntryText(LauncherOption::Crono, "/usr/bin/teclora").find("\nExec=/usr/bin/teclora /Crono\n"),
        std::string::npos);
}

TEST(DesktopShortcut, TargetIsTheExternalLessonsPathWhenGiven) {
    // The path after /rutacarpetaleccionesexternas: replaces the program's own path as the target.
    // With no arguments, or only a mode switch, the program's own path is kept.
    EXPECT_EQ(shortcutTarget(Modes({"/rutacarpetaleccionesexternas:/opt/otro/teclora"}, false), "/usr/bin/t"),
              "/opt/otro/teclora");
    EXPECT_EQ(shortcutTarget(Modes({}, false), "/usr/bin/t"), "/usr/bin/t");
    EXPECT_EQ(shortcutTarget(Modes({"/Core"}, false), "/usr/bin/t"), "/usr/bin/t");
}

TEST(DesktopShortcut, WrittenExecutableAndReplacedInOneStep) {
    TempFolder dir;
    std::string written;
    // The last argument receives the full path of the file, which is named after the option inside
    // the given folder.
    ASSERT_TRUE(writeShortcut(dir.root().string(), LauncherOption::Crono, "/opt/a b/teclora", &written));
    EXPECT_EQ(written, dir.path("Teclora Crono.desktop"));
    EXPECT_EQ(TempFolder::read(written), shortcutEntryText(LauncherOption::Crono, "/opt/a b/teclora"));
    struct stat st {};
    ASSERT_EQ(::stat(written.c_str(), &st), 0);
    // The permission bits must be exactly rwxr-xr-x, whatever the process umask would otherwise
    // give.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // Written again over the old one; no temporary file is left behind.
    ASSERT_TRUE(writeShortcut(dir.root().string(), LauncherOption::Crono, "/usr/bin/teclora"));
    EXPECT_EQ(TempFolder::read(written), shortcutEntryText(LauncherOption::Crono, "/usr/bin/teclora"));
    // The folder holds exactly one entry after the rewrite.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.root()), {}), 1);
}

TEST(DesktopShortcut, UnwritableFolderIsAFailure) {
    TempFolder dir;
    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(writeShortcut(dir.path("missing"), LauncherOption::Core, "/usr/bin/teclora"));
    if (::geteuid() != 0) {  // root writes anywhere
        // With only read and search rights for the owner, no file can be created in the folder.
        std::filesystem::permissions(dir.root(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(writeShortcut(dir.root().string(), LauncherOption::Core, "/usr/bin/teclora"));
        // Full owner rights are restored so that TempFolder can remove the folder afterwards.
        std::filesystem::permissions(dir.root(), std::filesystem::perms::owner_all);
    }
}

TEST(DesktopShortcut, ValidatorAcceptsAWrittenShortcut) {
    // The test is skipped when desktop-file-validate is not on the PATH. Its target mixes quotes,
    // spaces, a dollar, a backslash and a percent sign, so every escape reaches the validator.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0) GTEST_SKIP() << "no validator";
    TempFolder dir;
    std::string written;
    ASSERT_TRUE(writeShortcut(dir.root().string(), LauncherOption::Generar,
                              "/opt/Mis \"cosas\" $raras\\100%/teclora", &written));
    // The path is single-quoted for the shell because the file name "Teclora Generar.desktop"
    // holds a space.
    EXPECT_EQ(std::system(("desktop-file-validate '" + written + "'").c_str()), 0);
}

TEST(DesktopShortcut, MessagesInSpanish) {
    // Crono is named "Examen Cronometrado". The message breaks its line with \r, and cp turns the
    // UTF-8 literal into the code page used by the program.
    EXPECT_EQ(shortcutCreatedMessage("/home/ana/Escritorio/", LauncherOption::Crono),
              cp("Se ha creado un acceso directo en \"/home/ana/Escritorio/\" \rpara arrancar la opción "
                 "\"Examen Cronometrado\" sin tener que pasar por esta ventana de elección."));
    EXPECT_EQ(shortcutNotCreatedMessage(), "No se ha creado el acceso directo.");
}

}  // namespace
}  // namespace teclora

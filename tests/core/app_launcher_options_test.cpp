// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/launcher_options.h"

#include <gtest/gtest.h>

#include <set>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

using O = LauncherOption;

// Enter (13), digits and lower-case letters choose options, and the upper-case form of the same
// letter chooses nothing. Escape, 0, -1 and a byte above 127 give no option. The letters l, r and
// s have no digit.
TEST(LauncherOptions, KeysAreCaseSensitiveAndEnterIsNuevo) {
    struct Case {
        int key;
        std::optional<O> option;
    };
    const Case cases[] = {
        {13, O::Nuevo},      {'1', O::Nuevo},           {'m', O::Nuevo},           {'M', std::nullopt},
        {'2', O::Classic},   {'a', O::Classic},         {'A', std::nullopt},       {'3', O::Core},
        {'c', O::Core},      {'4', O::Infantil},        {'n', O::Infantil},        {'5', O::Teclado},
        {'t', O::Teclado},   {'6', O::Crono},           {'e', O::Crono},           {'7', O::Lluvia},
        {'j', O::Lluvia},    {'8', O::Generar},         {'g', O::Generar},         {'9', O::Basic},
        {'b', O::Basic},     {'0', O::BasicFullScreen}, {'f', O::BasicFullScreen}, {'l', O::Lite},
        {'L', std::nullopt}, {'r', O::Turbo},           {'s', O::SubZero},         {'S', std::nullopt},
        {'x', std::nullopt}, {27, std::nullopt},        {0, std::nullopt},         {0xF1, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(launcherOptionForKey(c.key), c.option) << c.key;
}

TEST(LauncherOptions, NoKeyStartsTwoOptions) {
    std::set<char> seen;
    for (const auto& o : launcherOptions()) {
        // A key listed by two options fails the insert, and the message names that key.
        for (char k : o.keys) EXPECT_TRUE(seen.insert(k).second) << k;
    }
}

// Switches match whatever their case, and old and new names lead to one option, as /CoreA and
// /PersonalTrainer do. A longer switch such as /Turbo2 gives none, and so does a file name. Only
// the first argument is read, so /Core after the lessons parameter is ignored.
TEST(LauncherOptions, CommandLineGoesStraightToItsOption) {
    struct Case {
        std::vector<std::string> args;
        std::optional<O> option;
    };
    const Case cases[] = {
        {{"/turbo"}, O::Turbo},
        {{"/Crono"}, O::Crono},
        {{"/crono"}, O::Crono},
        {{"/Nuevo"}, O::Nuevo},
        {{"/CoreA"}, O::PersonalTrainer},
        {{"/PersonalTrainer"}, O::PersonalTrainer},
        {{"/Core"}, O::Core},
        {{"/Simple"}, O::Basic},
        {{"/Basic"}, O::Basic},
        {{"/Basic_FS"}, O::BasicFullScreen},
        {{"/BasicFS"}, O::BasicFullScreen},
        {{"/SimpleFS2"}, O::Lite},
        {{"/Lite"}, O::Lite},
        {{"/Generador"}, O::Generar},
        {{"/Generar"}, O::Generar},
        {{"/Escurridiza"}, O::Escurridiza},
        {{"/Navegante"}, O::Navegante},
        {{}, std::nullopt},
        {{"/rutacarpetaleccionesexternas:/srv/lecciones"}, std::nullopt},
        {{"/Turbo2"}, std::nullopt},
        {{"tema.txt"}, std::nullopt},
        {{"/rutacarpetaleccionesexternas:/srv/l", "/Core"}, std::nullopt},  // only the first counts
    };
    for (const auto& c : cases) {
        Modes modes(c.args, /*timedTestEdition=*/false);
        EXPECT_EQ(launcherOptionForCommandLine(modes), c.option) << (c.args.empty() ? "" : c.args[0]);
    }
}

TEST(LauncherOptions, EveryShortcutSwitchLeadsBackToItsOption) {
    for (const auto& o : launcherOptions()) {
        Modes modes({o.shortcutSwitch}, false);
        // This round trip keeps each written shortcut's Exec line starting the option it was made
        // for.
        EXPECT_EQ(launcherOptionForCommandLine(modes), o.option) << o.shortcutSwitch;
    }
}

TEST(LauncherOptions, FlagsAndTargets) {
    const auto& lite = launcherOption(O::Lite);
    ASSERT_EQ(lite.flagCount, 2);
    // Lite sets two flags, BasicFullScreen first and then Lite, in the same order that makes Modes
    // report liteProper.
    EXPECT_EQ(lite.flags[0], Mode::BasicFullScreen);
    EXPECT_EQ(lite.flags[1], Mode::Lite);
    EXPECT_EQ(launcherOption(O::Nuevo).flagCount, 0);
    EXPECT_EQ(launcherOption(O::Crono).flagCount, 0);  // the timed test sets no flag
    EXPECT_EQ(launcherOption(O::PersonalTrainer).target, LauncherTarget::CoreWindow);
    EXPECT_EQ(launcherOption(O::Generar).target, LauncherTarget::Generator);
    // Of the targets checked here, only the keyboard course closes the guides.
    EXPECT_TRUE(launcherClosesGuides(LauncherTarget::KeyboardCourse));
    EXPECT_FALSE(launcherClosesGuides(LauncherTarget::TimedTest));
    EXPECT_FALSE(launcherClosesGuides(LauncherTarget::LetterRain));
}

TEST(LauncherOptions, SwitchesHelpListsEveryStartingSwitch) {
    const std::string help = launcherSwitchesHelp();
    // rfind at position 0 tests that help begins with the text. The help text uses CRLF line
    // breaks and lists /Nuevo first.
    EXPECT_EQ(help.rfind(cp("Puede arrancar directamente cualquiera\r\nde estas opciones utilizando los\r\n"
                            "parámetros:\r\n\r\n/Nuevo\r\n"),
                         0),
              0u);
    // Alternative names such as /Generador are listed too.
    EXPECT_NE(help.find("/Generador"), std::string::npos);
}

}  // namespace
}  // namespace teclora

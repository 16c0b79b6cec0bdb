/*
 * Tests Modes, which reads a mode switch from the first command-line argument only and compares
 * the whole switch in upper case. Flags set by the launcher are added on top of that switch. The
 * timed-test edition forces Crono, and splashModeName gives the quoted name of the last mode that
 * tests true. The external lessons path comes from an argument that starts with the exact
 * lower-case keyword and a colon, in any position.
 */
#include "core/app/modes.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/foundation/external_lessons_argument.h"

namespace teclora {
namespace {

TEST(Modes, SwitchesAreComparedInUpperCaseOnTheFirstParameterOnly) {
    struct Case {
        std::vector<std::string> args;
        Mode mode;
        bool expected;
    };
    // /CoreA means Personal Trainer, not Core, and /TURBOX is not Turbo, because the whole switch
    // must match rather than a prefix. /lite does not set BasicFullScreen, even though the
    // launcher's Lite option sets both flags.
    const Case cases[] = {
        {{"/core"}, Mode::Core, true},
        {{"/CoreA"}, Mode::PersonalTrainer, true},
        {{"/CoreA"}, Mode::Core, false},
        {{"/PersonalTrainer"}, Mode::PersonalTrainer, true},
        {{"/Simple"}, Mode::Basic, true},
        {{"/basic_fs"}, Mode::BasicFullScreen, true},
        {{"/BasicFS2"}, Mode::Lite, true},
        {{"/lite"}, Mode::BasicFullScreen, false},
        {{"/Generador"}, Mode::Generar, true},
        {{"/rutacarpetaleccionesexternas:/x", "/Core"},
         Mode::Core,
         false},  // only the first parameter counts
        {{"/Crono"}, Mode::Crono, true},
        {{}, Mode::Crono, false},
        {{"/TURBOX"}, Mode::Turbo, false},
    };
    for (const auto& c : cases) {
        Modes modes(c.args, /*timedTestEdition=*/false);
        EXPECT_EQ(modes.test(c.mode), c.expected) << (c.args.empty() ? "" : c.args[0]);
    }
}

TEST(Modes, TheTimedTestEditionAlwaysRunsTheTimedTest) {
    Modes modes({"/turbo"}, true);
    EXPECT_TRUE(modes.test(Mode::Crono));
    EXPECT_TRUE(modes.test(Mode::Turbo));
    // Turbo is tested after Crono, so its name wins even though Crono is forced on.
    EXPECT_EQ(modes.splashModeName(), "\"Turbo\"");  // the last true test wins
    EXPECT_EQ(Modes({}, true).splashModeName(), "\"Examen Cronometrado\"");
    EXPECT_EQ(Modes({}, false).splashModeName(), "");
}

TEST(Modes, FlagsSetByTheLauncherAndTheLiteModeProper) {
    Modes modes({}, false);
    EXPECT_FALSE(modes.test(Mode::Lite));
    modes.setFlag(Mode::BasicFullScreen);
    // A flag set after construction counts for splashModeName as if it were a switch.
    EXPECT_EQ(modes.splashModeName(), "\"Basic Full Screen\"");
    modes.setFlag(Mode::Lite);
    EXPECT_TRUE(modes.liteProper());
    // With both flags set the name becomes "Lite", because Lite is tested after BasicFullScreen.
    EXPECT_EQ(modes.splashModeName(), "\"Lite\"");
}

TEST(Modes, ExternalLessonsParameter) {
    Modes only({"/rutacarpetaleccionesexternas:/home/ana/lecciones"}, false);
    // An argument list that holds only the lessons parameter counts as having no switch.
    EXPECT_TRUE(only.hasNoSwitch());
    EXPECT_EQ(only.externalLessonsPath(), "/home/ana/lecciones");
    Modes both({"/Core", "/rutacarpetaleccionesexternas:/srv/l"}, false);
    EXPECT_FALSE(both.hasNoSwitch());
    // The parameter is found in the second position too, unlike a switch.
    EXPECT_EQ(both.externalLessonsPath(), "/srv/l");
    EXPECT_TRUE(Modes({}, false).hasNoSwitch());
    // The keyword is compared exactly.
    EXPECT_EQ(Modes({"/RutaCarpetaLeccionesExternas:/x"}, false).externalLessonsPath(), "");
}

TEST(Modes, ExternalLessonsPathAsWritten) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> path;
    };
    // The result is nullopt when no argument starts with the keyword and colon, including the
    // keyword with no colon or with text before it. A colon with nothing after it gives an empty
    // path. The first matching argument wins, and its path is kept as written, backslashes
    // included.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"/Core"}, std::nullopt},
        {{"/rutacarpetaleccionesexternas:"}, ""},
        {{"/rutacarpetaleccionesexternas:C:\\cursos\\Teclora.exe"}, "C:\\cursos\\Teclora.exe"},
        {{"/rutacarpetaleccionesexternas"}, std::nullopt},
        {{"/rutacarpetaleccionesexternas:/a/", "/rutacarpetaleccionesexternas:/b/"}, "/a/"},
        {{"x/rutacarpetaleccionesexternas:/a/"}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(externalLessonsPath(c.args), c.path);
}

}  // namespace
}  // namespace teclora

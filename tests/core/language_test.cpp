/*
 * Tests the Language object and the LanguageCommands menu logic. It covers text lookup by the
 * current language, range checks in setLanguage, the callbacks a language change fires, lesson
 * language under the two mixed modes, and detection from the locale. LanguageCommands is driven
 * through FakeHost, which records each warning, layout and rebuild as a string in events. A test
 * can therefore check both the state that changed and which host calls ran, in what order.
 */
#include "core/foundation/language.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/foundation/cp1252.h"
#include "core/foundation/language_commands.h"

namespace teclora {
namespace {

// One Language object is switched back and forth in the loop, so each lookup must follow the
// language set just before it. text() equals the cp() form of the literal, while textUtf8() equals
// the literal as written.
TEST(Language, TextsFollowTheLanguageAtTheMomentOfReading) {
    struct Case {
        Txt id;
        const char* es;
        const char* en;
    };
    const Case cases[] = {
        {Txt::LanguageName, "Español", "English"},
        {Txt::KeyCaptionBackspace, "Borrar", "Backspace"},
        {Txt::StatWordsPerMinute, "Palabras/min: ", "Words/min: "},
        {Txt::TitleWarning, "Aviso", "Warning"},
    };
    Language lang;
    for (const auto& c : cases) {
        lang.setLanguage(kSpanish);
        EXPECT_EQ(lang.text(c.id), cp(c.es));
        lang.setLanguage(kEnglish);
        EXPECT_EQ(lang.text(c.id), cp(c.en));
        EXPECT_EQ(lang.textUtf8(c.id), c.en);
    }
}

// Any value other than kSpanish or kEnglish (here 2, -1 or 100) makes setLanguage return false and
// leaves Spanish selected, even when English was set before.
TEST(Language, SetLanguageOutOfRangeFallsBackToSpanish) {
    Language lang;
    EXPECT_TRUE(lang.setLanguage(kEnglish));
    for (int n : {2, -1, 100}) {
        lang.setLanguage(kEnglish);
        EXPECT_FALSE(lang.setLanguage(n));
        EXPECT_EQ(lang.value(), kSpanish);
    }
}

// setLanguage(7) is out of range but still fires the refresh. The lesson reloader runs first, with
// lesson language 0, then each registered window runs in enum order from 0 to kLanguageWindowCount
// - 1, whatever the registration order.
TEST(Language, RefreshReloadsLessonsFirstThenWindowsInTheirFixedOrder) {
    Language lang;
    std::vector<std::string> calls;
    lang.setLessonTablesReloader([&](int l) { calls.push_back("lessons:" + std::to_string(l)); });
    // Registered in a scrambled order; called in the fixed one.
    const LanguageWindow order[] = {
        LanguageWindow::TFLanzador,
        LanguageWindow::TFTeclado,
        LanguageWindow::TFRapitest,
        LanguageWindow::TForm1,
        LanguageWindow::TfManos,
        LanguageWindow::TFGenerar,
        LanguageWindow::TFUsuarios,
        LanguageWindow::TFAcercaAzul,
        LanguageWindow::TFResultados,
        LanguageWindow::TFJuegoAgua,
        LanguageWindow::TFResultadosExamen,
        LanguageWindow::TFLetraEscurridiza,
        LanguageWindow::TFLetraNavegante,
    };
    for (auto w : order)
        lang.registerWindow(w, [&calls, w] { calls.push_back(std::to_string(static_cast<int>(w))); });
    lang.setLanguage(7);
    std::vector<std::string> expected = {"lessons:0"};
    for (int i = 0; i < kLanguageWindowCount; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(calls, expected);

    // With TForm1 unregistered, the count of calls is still kLanguageWindowCount: one lessons
    // entry plus the other windows. The mixed flag makes the reloader receive 1 while the captions
    // stay Spanish.
    calls.clear();
    lang.unregisterWindow(LanguageWindow::TForm1);
    lang.spanishWithEnglishLessons = true;
    lang.setLanguage(kSpanish);
    EXPECT_EQ(calls.front(), "lessons:1");  // Spanish captions, English lessons
    EXPECT_EQ(calls.size(), static_cast<size_t>(kLanguageWindowCount));
}

// lessonLanguage() is read after the flags are set, so it follows them at once. With neither flag
// it equals the language, and each mixed flag, set in its own language, switches the lessons to
// the other language.
TEST(Language, LessonLanguageFollowsTheMixedModes) {
    Language lang;
    struct Case {
        int language;
        bool esWithEn, enWithEs;
        int lessons;
    };
    const Case cases[] = {
        {0, false, false, 0}, {1, false, false, 1}, {0, true, false, 1}, {1, false, true, 0}};
    for (const auto& c : cases) {
        lang.setLanguage(c.language);
        lang.spanishWithEnglishLessons = c.esWithEn;
        lang.englishWithSpanishLessons = c.enWithEs;
        EXPECT_EQ(lang.lessonLanguage(), c.lessons);
    }
}

// The fields are read in order (lcAll, lcMessages, lang), and the first non-empty one decides
// alone, so de_DE hides en_US. Case is ignored, as EN_GB shows, and a bare "es" counts as Spanish.
// "eng" does not count as English, and "C" or an empty value matches neither language.
TEST(Language, SystemLanguageFromTheLocale) {
    struct Case {
        LocaleEnvironment env;
        bool english, spanish;
    };
    const Case cases[] = {
        {{"", "", "en_US.UTF-8"}, true, false},
        {{"", "", "es_ES.UTF-8"}, false, true},
        {{"", "", "fr_FR.UTF-8"}, false, false},
        {{"de_DE", "", "en_US"}, false, false},
        {{"", "es_MX", "en_US"}, false, true},
        {{"", "", "C"}, false, false},
        {{"", "", "eng"}, false, false},
        {{"", "", "es"}, false, true},
        {{"", "", ""}, false, false},
        {{"EN_GB", "", ""}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(systemLanguageIsEnglish(c.env), c.english) << c.env.lcAll << c.env.lcMessages << c.env.lang;
        EXPECT_EQ(systemLanguageIsSpanish(c.env), c.spanish) << c.env.lcAll << c.env.lcMessages << c.env.lang;
    }
}

// The language changes only on an English or Spanish locale. A French or German locale keeps what
// was set before, which is Spanish for a new Language.
TEST(Language, AutomaticChoiceChangesOnlyOnEnglishOrSpanishSystems) {
    Language lang;
    chooseLanguageFromSystem(lang, {"", "", "fr_FR.UTF-8"});
    EXPECT_EQ(lang.value(), kSpanish);
    chooseLanguageFromSystem(lang, {"", "", "en_GB.UTF-8"});
    EXPECT_EQ(lang.value(), kEnglish);
    chooseLanguageFromSystem(lang, {"", "", "de_DE.UTF-8"});
    EXPECT_EQ(lang.value(), kEnglish);  // keeps what it had
    chooseLanguageFromSystem(lang, {"", "", "es_ES.UTF-8"});
    EXPECT_EQ(lang.value(), kSpanish);
}

// currentUserName and modes return whatever the test stored. Warnings are turned into UTF-8 with
// cp1252ToUtf8 so they can be compared with plain literals.
class FakeHost : public LanguageCommandHost {
  public:
    std::string user;
    LanguageModes modesNow;
    std::vector<std::string> events;
    std::string currentUserName() const override { return user; }
    LanguageModes modes() const override { return modesNow; }
    void showWarning(const std::string& text) override { events.push_back("warning:" + cp1252ToUtf8(text)); }
    void layoutTitleLabels() override { events.push_back("layout"); }
    void rebuildMenusAndSelectFirstLesson() override { events.push_back("rebuild"); }
};

// One command object runs three commands in a row, so each check also shows what the command
// before it left behind. The English mixed mode clears the Spanish one, and the plain Español item
// clears both. The first command asks the host for a layout and then a rebuild.
TEST(LanguageCommands, PlainAndMixedCommandsSetFlagsAndChecks) {
    Language lang;
    FakeHost host;
    LanguageCommands cmd(lang, host);

    cmd.spanishWithEnglishLessons();
    EXPECT_EQ(lang.value(), kSpanish);
    EXPECT_TRUE(lang.spanishWithEnglishLessons);
    EXPECT_EQ(lang.lessonLanguage(), kEnglish);
    EXPECT_FALSE(cmd.menu().espanolChecked);
    EXPECT_TRUE(cmd.menu().espanolConLeccionesInglesChecked);
    EXPECT_TRUE(cmd.menu().methodTwoThreeAndSpeedVisible);
    EXPECT_EQ(host.events, (std::vector<std::string>{"layout", "rebuild"}));

    cmd.englishWithSpanishLessons();
    EXPECT_EQ(lang.value(), kEnglish);
    EXPECT_FALSE(lang.spanishWithEnglishLessons);
    EXPECT_TRUE(lang.englishWithSpanishLessons);
    EXPECT_FALSE(cmd.menu().inglesChecked);
    EXPECT_TRUE(cmd.menu().inglesConLeccionesEspanolChecked);
    EXPECT_FALSE(cmd.menu().espanolConLeccionesInglesChecked);
    EXPECT_FALSE(cmd.menu().methodTwoThreeAndSpeedVisible);
    EXPECT_FALSE(cmd.menu().specialSymbolsVisible);
    EXPECT_FALSE(cmd.menu().noCheckSpecialLettersVisible);

    cmd.spanish(LanguageItem::Espanol);  // the "Español" item clears both mixed modes
    EXPECT_FALSE(lang.spanishWithEnglishLessons);
    EXPECT_FALSE(lang.englishWithSpanishLessons);
    EXPECT_TRUE(cmd.menu().espanolChecked);
    EXPECT_FALSE(cmd.menu().inglesChecked);
    EXPECT_FALSE(cmd.menu().inglesConLeccionesEspanolChecked);
    EXPECT_TRUE(cmd.menu().specialSymbolsVisible);
}

// Each row gets a fresh Language, host and command object. Either of the first two mode flags
// hides only the special symbols item, while the third hides both special items.
TEST(LanguageCommands, ModesHideTheSpecialItemsInSpanish) {
    struct Case {
        LanguageModes modes;
        bool noCheckVisible, symbolsVisible;
    };
    const Case cases[] = {{{false, false, false}, true, true},
                          {{true, false, false}, true, false},
                          {{false, true, false}, true, false},
                          {{false, false, true}, false, false}};
    for (const auto& c : cases) {
        Language lang;
        FakeHost host;
        host.modesNow = c.modes;
        LanguageCommands cmd(lang, host);
        cmd.spanish(LanguageItem::Espanol);
        EXPECT_EQ(cmd.menu().noCheckSpecialLettersVisible, c.noCheckVisible);
        EXPECT_EQ(cmd.menu().specialSymbolsVisible, c.symbolsVisible);
    }
}

// With a non-empty user name both commands are refused: the language and the flag stay unchanged,
// and each refused command adds exactly one warning and no layout or rebuild.
TEST(LanguageCommands, RefusedWhileAUserIsLoggedIn) {
    Language lang;
    FakeHost host;
    host.user = "Ana";
    LanguageCommands cmd(lang, host);
    cmd.english(LanguageItem::Ingles);
    cmd.spanishWithEnglishLessons();
    EXPECT_EQ(lang.value(), kSpanish);
    EXPECT_FALSE(lang.spanishWithEnglishLessons);
    const std::string warning = "warning:No se puede modificar el Idioma después de Registrarse en el curso";
    EXPECT_EQ(host.events, (std::vector<std::string>{warning, warning}));
}

// When the locale matches the active mixed mode's language, the flag and its checkmark survive. A
// locale that is neither English nor Spanish causes no host call at all.
TEST(LanguageCommands, AutomaticChoiceKeepsTheMixedModes) {
    Language lang;
    FakeHost host;
    LanguageCommands cmd(lang, host);
    cmd.englishWithSpanishLessons();
    cmd.chooseFromSystem({"", "", "en_US.UTF-8"});
    EXPECT_TRUE(lang.englishWithSpanishLessons);
    EXPECT_TRUE(cmd.menu().inglesConLeccionesEspanolChecked);

    cmd.spanishWithEnglishLessons();
    cmd.chooseFromSystem({"", "", "es_ES.UTF-8"});
    EXPECT_TRUE(lang.spanishWithEnglishLessons);
    EXPECT_TRUE(cmd.menu().espanolConLeccionesInglesChecked);
    EXPECT_EQ(lang.lessonLanguage(), kEnglish);

    // On another system nothing runs at all.
    host.events.clear();
    cmd.chooseFromSystem({"", "", "it_IT.UTF-8"});
    EXPECT_TRUE(host.events.empty());
}

}  // namespace
}  // namespace teclora

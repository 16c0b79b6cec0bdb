// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/classic/typing_engine.h"
#include "core/content/course_material.h"
#include "core/content/prepare_lines.h"
#include "core/courses/core_course.h"
#include "core/courses/trainer.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/ini_file.h"
#include "temp_folder.h"

namespace teclora {
namespace {

// Keeps only the last shown segment, the last message and the lesson end, so each check sees the
// most recent callback.
struct Output : NullTypingOutput {
    std::string shown, message;
    std::optional<LessonEnd> end;
    void showSegments(const std::string& s, const std::string&) override { shown = s; }
    void showMessage(const std::string& t) override { message = t; }
    void lessonFinished(const LessonEnd& e) override { end = e; }
};

// A fixed time keeps anything the engine stamps with the clock repeatable.
struct FixedClock : Clock {
    LocalDateTime now() const override { return {2024, 2, 9, 15, 5, 7}; }
};

// Every byte is 10 pixels wide, so a zone width of 85 holds exactly 8 characters.
const MeasureText kTenPixels = [](std::string_view text) { return static_cast<int>(text.size()) * 10; };

// The engine as the Core window drives it: exact judging, per-line entries, no stored results.
class CoreEngine : public ::testing::Test {
  protected:
    Language language;
    CheatMode cheat;
    FixedClock clock;
    Output out;
    // Declared after language, cheat, clock and out, so those members are constructed before the
    // engine is given references to them.
    TypingEngine engine{out, kTenPixels, language, cheat, clock, EnginePolicy::core()};

    void SetUp() override { engine.options.noBreakWords = true; }
    void start(std::vector<std::string> lines, bool exam) {
        SessionStart s;
        s.lines = std::move(lines);
        s.exam = exam;
        engine.startSession(std::move(s));
    }
    void type(std::string_view keys) {
        // Casting to unsigned char makes bytes above 0x7F reach keyPress as 128 to 255 rather than
        // as negative values.
        for (char c : keys) engine.keyPress(static_cast<unsigned char>(c));
    }
};

TEST_F(CoreEngine, LessonMissesCountOncePerPositionAndExamMissesMoveOn) {
    start({"ab "}, false);
    type("xxx");  // three misses against "a"
    EXPECT_EQ(engine.stats().errors, 1);
    // In a lesson a miss does not advance, so position stays at 1 before the first character.
    EXPECT_EQ(engine.position(), 1);
    EXPECT_EQ(out.message, "Error: Ha pulsado \"x\" Pulse \"a\"");
    type("A");  // no case folding: another miss at the same position counts nothing more
    EXPECT_EQ(engine.stats().errors, 1);
    // The tally records the expected character 'a' once, matching the single counted miss.
    EXPECT_EQ(engine.tally().countOf('a'), 1);

    start({"abc "}, true);
    type("xAc");
    EXPECT_EQ(engine.stats().errors, 2);
    EXPECT_EQ(engine.stats().hits, 1);
    // In an exam every key advances: after three keys "xAc" the position is 4 with 2 errors and 1
    // hit.
    EXPECT_EQ(engine.position(), 4);
    type(" ");
    ASSERT_TRUE(out.end && out.end->examResults);
    EXPECT_EQ(out.end->examResults->marksText, "<C:red>x<C:red>A<C:lime>c<C:lime> </>");
    EXPECT_EQ(engine.position(), 0);  // reset after the end: keys are ignored
    type("a");
    EXPECT_EQ(engine.stats().hits, 0);
}

// With 10 pixels per byte, width 85 fits "abc defg". The next byte 'h' would split "defgh", so the
// cut goes back to the last space and the space itself is not shown.
TEST_F(CoreEngine, FittingRuleCutsBeforeTheLastSpaceAndTakesAtLeastOneCharacter) {
    struct Case {
        int width;
        const char* line;
        const char* shown;
    } cases[] = {
        {85, "abc defgh ijk ", "abc"},        // 8 fit and "defgh" would be cut: back to the last space
        {95, "abc defgh ijk ", "abc defgh"},  // 9 fit and a space follows: nothing moves
        {95, "abcdefghijkl ", "abcdefghi"},   // no space after the first character: cut in the word
        {5, "abc ", "a"},                     // narrower than one character: still one
        {200, "abc def ", "abc def "},        // everything fits
        {45, "abc defgh", "abc"},             // "abc " fits and "d" follows: cut at the space
    };
    for (const Case& c : cases) {
        // Set before start so the first display already uses the width.
        engine.setZoneWidth(c.width);
        start({c.line}, false);
        EXPECT_EQ(out.shown, c.shown) << c.line << " in " << c.width;
    }
}

TEST_F(CoreEngine, ScrollAndResizeRefitTheRestOfTheLine) {
    // 65 pixels hold 6 bytes, "abc de", which cuts back to "abc". After "abc" is typed, " def g"
    // cuts back to " def".
    engine.setZoneWidth(65);
    start({"abc def ghi "}, false);
    EXPECT_EQ(out.shown, "abc");
    type("abc");  // the typed keys fill the shown text: the rest after the position is fitted
    EXPECT_EQ(out.shown, " def");
    engine.resplitAfterResize(200);
    EXPECT_EQ(out.shown, " def ghi ");
}

TEST_F(CoreEngine, LinesFromASourceEndWhenItHasNoMore) {
    std::vector<int> asked;
    // The source is asked for lines by 1-based number. The third request returns nullopt, which
    // ends the session with 2 lines.
    engine.setLineSource([&asked](int number) -> std::optional<std::string> {
        asked.push_back(number);
        if (number > 2) return std::nullopt;
        return std::string("ab ");
    });
    // No lines are given, so every line comes from the source.
    start({}, false);
    EXPECT_EQ(engine.currentLine(), "ab ");
    type("ab ab ");
    ASSERT_TRUE(out.end.has_value());
    EXPECT_EQ(out.end->lineCount, 2);
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
}

TEST(CoreTrainer, LessonOneLinesComeFromItsPoolAndFollowTheTally) {
    RandomGenerator random;
    ThemeGenerator generator(random);
    PersonalTrainer trainer;
    TrainerLabels labels;
    ASSERT_TRUE(trainer.start(1, false, false, "", labels));
    const std::string pool = courseMaterial().trainerPool(1);
    ASSERT_EQ(pool, cp("asdfñlkj"));
    ErrorTally tally;
    for (int i = 0; i < 20; ++i) {
        // Each line is 36 bytes in six groups: five pool characters, then a space at every k % 6
        // == 5.
        const std::string line = trainer.TrainerLine(generator, pool, tally, false);
        ASSERT_EQ(line.size(), 36u);
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (k % 6 == 5) {
                EXPECT_EQ(line[k], ' ');
            } else {
                EXPECT_NE(pool.find(line[k]), std::string::npos) << line;
            }
        }
    }
    // With the last argument true, the line ends in the byte 0xB6.
    EXPECT_EQ(static_cast<unsigned char>(trainer.TrainerLine(generator, pool, tally, true).back()), 0xB6);
}

TEST(CoreTexts, CourseLessonAndExamLabels) {
    const CourseMaterial& m = courseMaterial();
    // Here the third argument appears in the title as the course number, and the zero-based lesson
    // index 0 appears as 1.
    const CoreText lesson = coreCourseText(m, 0, 1, 0, false, false);
    EXPECT_EQ(lesson.title, cp("Lección 1 \"Curso 1\""));
    EXPECT_FALSE(lesson.workingLines.empty());
    EXPECT_EQ(lesson.explanation, lessonAt(m.lessonSet(0, 0), 0).explanation);
    EXPECT_FALSE(lesson.keypad);

    // The lesson index 3 is shown as "Lec. 4". The last argument sets keypad.
    const CoreText exam = coreCourseText(m, 0, 2, 3, true, true);
    EXPECT_EQ(exam.title, cp("Examen Lec. 4 \"Curso 2\""));
    EXPECT_TRUE(exam.keypad);
    // rfind with position 0 is a starts-with check.
    EXPECT_EQ(exam.explanation.rfind(
                  cp("\rEstá realizando el examen de la Lección nº 4 del \"Curso nº 2\"\r\n"), 0),
              0u);
    EXPECT_EQ(static_cast<unsigned char>(exam.workingLines.front().back()), 0xB6);

    const CoreText final15 = coreFinalExam(m, 15, false);
    EXPECT_EQ(final15.title, cp("Examen Final nº 15"));
    EXPECT_TRUE(final15.exam);
    EXPECT_FALSE(final15.workingLines.empty());
}

// Reports that the word processor is unavailable and counts read attempts, so any file routed to
// it ends up unusable.
struct NoDocuments : DocumentReader {
    int calls = 0;
    bool IsWordAvailable() override { return false; }
    DocumentText ReadWordDocument(const std::string&) override {
        ++calls;
        return {LoadStatus::Unavailable, {}};
    }
};

TEST(CoreTexts, FilesByExactExtensionWithTheirExplanations) {
    TempFolder dir;
    NoDocuments reader;
    const std::string txt = dir.write("mi texto.txt", "uno\r\n\r\ndos");
    // The blank middle line stays in rawLines (3) but is dropped from workingLines. Each kept line
    // gets a space end.
    CoreText t = coreFileText(txt, true, false, &reader);
    EXPECT_TRUE(coreTextUsable(t));
    EXPECT_EQ(t.title, "mi texto.txt");
    EXPECT_EQ(t.workingLines, (std::vector<std::string>{"uno ", "dos "}));
    EXPECT_EQ(t.rawLines.size(), 3u);
    EXPECT_EQ(t.explanation.rfind(cp("Está realizando un examen con un archivo elegido por usted.\r\n"), 0),
              0u);

    const std::string lec = dir.write("l.lec", "hola");
    // A .lec file takes its explanation from the .exp file of the same name, with LF turned into
    // CR LF and a final CR LF added. Without one, a fixed sentence is used.
    dir.write("l.exp", "Explica\nesto");
    EXPECT_EQ(coreFileText(lec, false, false, &reader).explanation, "Explica\r\nesto\r\n");
    EXPECT_EQ(coreFileText(dir.write("m.lec", "x"), false, false, &reader).explanation,
              cp("Está realizando una lección externa."));

    // Capitals are not ".txt": the word processor is asked, and without it the text is unusable.
    const CoreText upper = coreFileText(dir.write("NOTAS.TXT", "abc"), false, false, &reader);
    EXPECT_EQ(reader.calls, 1);
    EXPECT_FALSE(coreTextUsable(upper));
    // An empty document is not typed either.
    EXPECT_FALSE(coreTextUsable(coreFileText(dir.write("vacio.txt", "\r\n  \r\n"), false, false, &reader)));
}

// A nullopt result accepts the drop. .txt is accepted either way and .docx only when word is true.
// .lec is refused. The extension match is case-sensitive. A path without an extension quotes an
// empty extension, and two paths are refused whatever their types.
TEST(CoreDrops, OneFileOfAnAcceptedType) {
    struct Case {
        std::vector<std::string> paths;
        bool word;
        std::optional<std::string> refusal;
    } cases[] = {
        {{"/a/b.txt"}, false, std::nullopt},
        {{"/a/b.lec"}, true, "Tipo de documento \".lec\" no soportado"},
        {{"/a/B.TXT"}, true, "Tipo de documento \".TXT\" no soportado"},
        {{"/a/b.docx"}, false, "Tipo de documento \".docx\" no soportado"},
        {{"/a/b.docx"}, true, std::nullopt},
        {{"/a/sin"}, true, "Tipo de documento \"\" no soportado"},
        {{"/a/b.txt", "/a/c.txt"}, false, "Arrastre un solo documento al mismo tiempo"},
    };
    for (const Case& c : cases) EXPECT_EQ(coreDropRefusal(c.paths, c.word), c.refusal) << c.paths.front();
}

TEST(CoreLineLimit, WholeNumbersRepeatThePreparedLines) {
    // Surrounding spaces are ignored. A range or a word gives 0.
    EXPECT_EQ(coreLineLimitNumber(" 12 "), 12);
    EXPECT_EQ(coreLineLimitNumber("5-14"), 0);  // no ranges in this window
    EXPECT_EQ(coreLineLimitNumber("doce"), 0);

    const std::vector<std::string> lines{"a ", "b ", "c "};
    // The lines repeat in order until the count is reached: 7 from three lines gives a b c a b c
    // a. The third argument is the current line.
    EXPECT_EQ(coreLimitLines(lines, 7, 1),
              (std::vector<std::string>{"a ", "b ", "c ", "a ", "b ", "c ", "a "}));
    EXPECT_EQ(coreLimitLines(lines, 2, 2), (std::vector<std::string>{"a ", "b "}));
    // Counts of 0, negative and 1001 are refused, as is an empty line list.
    for (int refused : {0, -3, 1001}) EXPECT_FALSE(coreLimitLines(lines, refused, 1)) << refused;
    EXPECT_FALSE(coreLimitLines(lines, 2, 3));  // below the current line
    EXPECT_FALSE(coreLimitLines({}, 5, 0));
}

TEST(CoreStatistics, CaptionsBarsAndTotals) {
    // An empty snapshot gives zero captions, and both bar maxima are 1.
    const CoreStats zero = coreStats({}, 0);
    EXPECT_EQ(zero.labelTiempo, "Tiempo: 0 m. 0 sg.");
    EXPECT_EQ(zero.labelNLinea, cp("Línea nº 0 de 0"));
    EXPECT_EQ(zero.labelNota, "Nota: 0 (sobre 100)");
    EXPECT_EQ(zero.lineMax, 1);
    EXPECT_EQ(zero.totalMax, 1);

    StatsSnapshot s;
    s.lineNumber = 3;
    s.lineCount = 3;  // a Personal Trainer text: its lines come one at a time
    s.position = 1;
    s.lineLength = 0;
    s.stats.seconds = 75;
    // The second argument replaces lineCount in the caption ("de 15"). This snapshot gives an
    // empty grade, no totalPosition, and lineMax 1 for a zero-length line.
    const CoreStats trainer = coreStats(s, 15);
    EXPECT_EQ(trainer.labelNLinea, cp("Línea nº 3 de 15"));
    EXPECT_EQ(trainer.labelTiempo, "Tiempo: 1 m. 15 sg.");
    EXPECT_EQ(trainer.labelNota, "Nota: ");
    EXPECT_FALSE(trainer.totalPosition.has_value());
    EXPECT_EQ(trainer.lineMax, 1);

    s.lineCount = 10;
    s.stats.hits = 9;
    s.stats.errors = 1;
    // 1 error and 9 hits out of 10 keys give 10% and 90%.
    const CoreStats file = coreStats(s, 10);
    EXPECT_EQ(file.totalPosition, 2);
    EXPECT_EQ(file.labelNErrores, cp("Nº de errores: 1 (10%)"));
    EXPECT_EQ(file.labelNAciertos, cp("Nº de aciertos: 9 (90%)"));
}

TEST(CoreSettingsFile, DefaultsRoundTripAndClamping) {
    TempFolder dir;
    const CoreScreen screen{1280, 1024};
    IniFile missing(dir.path("none.ini"));
    // A missing file gives all defaults. On a 1280x1024 screen the window is 1260x560 at 10,10.
    const CoreSettings d = readCoreSettings(missing, screen);
    EXPECT_TRUE(d.verResultados && d.verPanelSuperior && d.verExplicaciones && d.verTeclado && d.verManos &&
                d.tecladoColorines && d.sonidoTeclas && d.sonidoErrores);
    EXPECT_EQ(d.fondo, 0xFFFFFF);
    EXPECT_EQ(d.texto, 13661981);
    EXPECT_EQ(d.width, 1260);
    EXPECT_EQ(d.height, 560);
    EXPECT_EQ(d.left, 10);
    EXPECT_EQ(d.top, 10);

    // Unparsable values fall back: the bool keeps true, both colours keep their defaults and width
    // keeps 1260. Height 99999 is limited to the screen's 1024, and left -400 and top 5000 both
    // become 0.
    IniFile garbage(dir.write("g.ini",
                              "[opciones]\r\nVerManos=quizas\r\n[colores]\r\nfondo=-5\r\ntexto=x\r\n"
                              "[size]\r\nwidth=abc\r\nheight=99999\r\n[pos]\r\nleft=-400\r\ntop=5000\r\n"));
    const CoreSettings g = readCoreSettings(garbage, screen);
    EXPECT_TRUE(g.verManos);
    EXPECT_EQ(g.fondo, 0xFFFFFF);
    EXPECT_EQ(g.texto, 13661981);
    EXPECT_EQ(g.width, 1260);
    EXPECT_EQ(g.height, 1024);
    EXPECT_EQ(g.left, 0);
    EXPECT_EQ(g.top, 0);

    CoreSettings w = d;
    w.verManos = false;
    w.verPanelSuperior = false;
    w.sonidoErrores = false;
    w.fondo = 0x123456;
    w.width = 700;
    w.height = 447;  // the least height without the top panel
    w.left = 30;
    w.top = 40;
    IniFile file(dir.path("CursoTeclora.Core.ini"));
    // Written values read back unchanged, including the options that were left on.
    ASSERT_TRUE(writeCoreSettings(file, w));
    const CoreSettings r = readCoreSettings(file, screen);
    EXPECT_FALSE(r.verManos);
    EXPECT_FALSE(r.verPanelSuperior);
    EXPECT_FALSE(r.sonidoErrores);
    EXPECT_TRUE(r.sonidoTeclas);
    EXPECT_EQ(r.fondo, 0x123456);
    EXPECT_EQ(r.width, 700);
    EXPECT_EQ(r.height, 447);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    // Every option is written under [opciones], even those left at their defaults.
    for (const char* key : {"VerResultados", "VerPanelSuperior", "VerExplicaciones", "VerTeclado", "VerManos",
                            "TecladoColorines", "SonidoTeclas", "SonidoErrores"}) {
        EXPECT_NE(file.readString("opciones", key, "none"), "none") << key;
    }

    CoreSettings small = w;
    small.verPanelSuperior = true;
    small.width = 100;
    // With the top panel shown, width 100 is raised to 652 and height 447 is raised to 560.
    clampCoreGeometry(small, screen);
    EXPECT_EQ(small.width, 652);
    EXPECT_EQ(small.height, 560);
}

}  // namespace
}  // namespace teclora

/*
 * Checks the classic scoring arithmetic, the stats captions built from it, and the per-key error
 * tally. The rate and percentage helpers feed SpeedScore and AccuracyScore, which GradeOf blends
 * with a lesson-dependent SpeedWeight; FaceForGrade then picks a face from the grade. RefreshStats
 * turns a StatsSnapshot into Spanish (0) or English (1) captions and progress-bar widths for given
 * shape sizes. ErrorTally counts mistyped keys by their place in a fixed 105-key alphabet and
 * round-trips through a pipe-separated text.
 */
#include <gtest/gtest.h>

#include "core/classic/error_tally.h"
#include "core/classic/grade.h"
#include "core/classic/stats_display.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// Every helper uses integer division, so fractions are dropped, and a zero or negative time or
// total gives 0 rather than dividing by zero.
TEST(ClassicGrade, RatesAndPercentagesTruncateAndGuardZero) {
    EXPECT_EQ(KeystrokesPerMinute(90, 60), 90);
    // Keystrokes are scaled to a minute as 10 * 60 / 7 = 85.7, which truncates to 85.
    EXPECT_EQ(KeystrokesPerMinute(10, 7), 85);  // 600 / 7
    EXPECT_EQ(KeystrokesPerMinute(10, 0), 0);
    EXPECT_EQ(KeystrokesPerMinute(10, -3), 0);
    EXPECT_EQ(WordsPerMinute(7, 60), 7);
    EXPECT_EQ(WordsPerMinute(7, 0), 0);
    EXPECT_EQ(ErrorPercent(300, 3), 0);  // 300 div 303
    EXPECT_EQ(ErrorPercent(90, 10), 10);
    EXPECT_EQ(ErrorPercent(0, 0), 0);
    EXPECT_EQ(HitPercent(90, 10), 90);
    EXPECT_EQ(HitPercent(0, 0), 0);
    EXPECT_EQ(HitPercent(0, 5), 0);
}

// The speed table pins a curve that is 0 up to 50 keystrokes per minute and capped at 100 from 200
// up. The accuracy table falls from 100 at one error percent to 0 at 13.
TEST(ClassicGrade, ScoresAtTheirBreakpoints) {
    struct Case {
        int k, speed;
    } speed[] = {{0, 0},    {50, 0},    {51, 1},    {90, 40},  {100, 50},
                 {150, 75}, {200, 100}, {201, 100}, {999, 100}};
    for (const auto& c : speed) EXPECT_EQ(SpeedScore(c.k), c.speed) << "k=" << c.k;
    struct ECase {
        int e, accuracy;
    } accuracy[] = {{0, 100}, {1, 100}, {2, 90}, {6, 50}, {7, 43}, {10, 22}, {13, 0}, {14, 0}, {100, 0}};
    for (const auto& c : accuracy) EXPECT_EQ(AccuracyScore(c.e), c.accuracy) << "e=" << c.e;
    // Only lesson 1 weights speed at 16. Every other value, including 0 for exams and negatives,
    // gets 40.
    EXPECT_EQ(SpeedWeight(1), 16);
    EXPECT_EQ(SpeedWeight(15), 40);
    EXPECT_EQ(SpeedWeight(16), 40);
    EXPECT_EQ(SpeedWeight(0), 40);
    EXPECT_EQ(SpeedWeight(-1), 40);
}

// Lesson 1: 90 keystrokes a minute scores 40 for speed and 10% errors scores 22 for accuracy, so
// (40*16 + 22*84) / 100 = 24.88 truncates to 24. Exam: 150 a minute scores 75 and 0% errors scores
// 100, so (75*40 + 100*60) / 100 = 90.
TEST(ClassicGrade, GradeExamplesAndFaces) {
    // 90 hits, 10 errors, 60 s, lesson 1.
    EXPECT_EQ(GradeOf({0, 90, 10, 60}, 1), 24);
    // 300 hits, 3 errors, 120 s, exam.
    EXPECT_EQ(GradeOf({0, 300, 3, 120}, 0), 90);
    // No seconds yet: no speed.
    EXPECT_EQ(Grade(0, 0, 0), 60);
    // The bands are 0 to 40 Sad, 41 to 65 Normal and 66 to 100 Smiling. Anything above 100 is
    // refused and leaves the face unset.
    Face f;
    ASSERT_TRUE(FaceForGrade(24, f));
    EXPECT_EQ(f, Face::Sad);
    struct Case {
        int grade;
        Face face;
    } cases[] = {{0, Face::Sad},     {40, Face::Sad},     {41, Face::Normal},
                 {65, Face::Normal}, {66, Face::Smiling}, {100, Face::Smiling}};
    for (const auto& c : cases) {
        ASSERT_TRUE(FaceForGrade(c.grade, f));
        EXPECT_EQ(f, c.face) << c.grade;
    }
    EXPECT_FALSE(FaceForGrade(101, f));
}

TEST(ClassicGrade, TargetScores) {
    struct Case {
        int target, k, errors, score;
    } cases[] = {
        {100, 100, 0, 6}, {100, 126, 0, 8}, {250, 320, 0, 10}, {250, 320, 1, 9}, {150, 150, 11, 2},
        {100, 59, 0, 1},  {100, 60, 0, 2},  {100, 70, 0, 3},   {100, 75, 0, 4},  {100, 99, 0, 4},
        {100, 101, 0, 7}, {100, 125, 0, 7}, {100, 141, 0, 9},  {100, 150, 0, 9}, {100, 151, 0, 10},
        {150, 100, 0, 2}, {150, 99, 0, 1},  {100, 103, 2, 6},  {100, 106, 5, 6}, {100, 110, 8, 6},
        {300, 250, 0, 2}, {300, 249, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TargetScore(c.target, c.k, c.errors), c.score) << c.target << " " << c.k << " " << c.errors;
    }
    // No keystroke count between 0 and 399 yields a score of 5 against the 150 target with no
    // errors.
    for (int k = 0; k < 400; ++k) EXPECT_NE(TargetScore(150, k, 0), 5);
}

TEST(ClassicStatsDisplay, ZeroStateInBothLanguages) {
    // An empty snapshot writes "0m. 0sg." without spaces and leaves grade and face unset. A
    // started line at zero writes "0 m. 0 sg." instead.
    StatsDisplay es = RefreshStats({}, 0, {100, 100});
    EXPECT_EQ(
        es.labelNotaPPM,
        "Nota +100 p.p.m: 0\r\n\r\nNota +150 p.p.m: 0\r\n\r\nNota +200 p.p.m: 0\r\n\r\nNota +250 p.p.m: 0");
    EXPECT_EQ(es.labelTiempo, "Tiempo: 0m. 0sg.");
    EXPECT_EQ(es.labelPPM, "Pulsaciones/min: 0");
    EXPECT_EQ(es.labelPalabrasM, "Palabras/min: 0");
    EXPECT_EQ(es.labelNPalabras, cp("Nº de palabras: 0"));
    EXPECT_EQ(es.labelNErrores, cp("Nº de errores: 0 (0%)"));
    EXPECT_EQ(es.labelNAciertos, cp("Nº de aciertos: 0 (0%)"));
    EXPECT_EQ(es.labelNota, "Nota: 0 (sobre 100)");
    EXPECT_EQ(es.labelNLinea, cp("Línea: 0 / 0"));
    EXPECT_EQ(es.labelProgresoTotal, "Total:");
    EXPECT_EQ(es.labelProgresoLinea, cp("Línea: "));
    EXPECT_EQ(es.totalShapeWidth, 0);
    EXPECT_EQ(es.lineShapeWidth, 0);
    EXPECT_FALSE(es.grade.has_value());
    EXPECT_FALSE(es.face.has_value());

    StatsDisplay en = RefreshStats({}, 1, {100, 100});
    EXPECT_EQ(en.labelTiempo, "Time: 0m. 0sg.");
    // The "(sobre 100)" suffix stays Spanish in the English captions.
    EXPECT_EQ(en.labelNota, "Points: 0 (sobre 100)");
    EXPECT_EQ(en.labelNErrores, "Errors number: 0 (0%)");
    EXPECT_EQ(en.labelNLinea, "Line: 0 / 0");
}

TEST(ClassicStatsDisplay, RunningFiguresAndProgress) {
    StatsSnapshot s;
    s.stats = {12, 90, 10, 60};
    s.lineNumber = 3;
    s.lineCount = 5;
    s.position = 10;
    s.lineLength = 40;
    s.lessonNumber = 1;
    // The shape sizes are 179 wide for the whole-lesson bar and 160 for the line bar.
    StatsDisplay d = RefreshStats(s, 0, {179, 160});
    EXPECT_EQ(
        d.labelNotaPPM,
        "Nota +100 p.p.m: 4\r\n\r\nNota +150 p.p.m: 1\r\n\r\nNota +200 p.p.m: 1\r\n\r\nNota +250 p.p.m: 1");
    EXPECT_EQ(d.labelTiempo, "Tiempo: 1 m. 0 sg.");
    EXPECT_EQ(d.labelPPM, "Pulsaciones/min: 90");
    EXPECT_EQ(d.labelPalabrasM, "Palabras/min: 12");
    EXPECT_EQ(d.labelNPalabras, cp("Nº de palabras: 12"));
    EXPECT_EQ(d.labelNErrores, cp("Nº de errores: 10 (10%)"));
    EXPECT_EQ(d.labelNAciertos, cp("Nº de aciertos: 90 (90%)"));
    EXPECT_EQ(d.labelNota, "Nota: 24 (sobre 100)");
    EXPECT_EQ(d.labelNLinea, cp("Línea: 3 / 5"));
    ASSERT_TRUE(d.grade.has_value());
    EXPECT_EQ(*d.grade, 24);
    ASSERT_TRUE(d.face.has_value());
    EXPECT_EQ(*d.face, Face::Sad);
    EXPECT_EQ(d.totalMax, 5);
    EXPECT_EQ(d.totalPosition, 2);
    EXPECT_EQ(d.totalShapeWidth, 179 * 2 / 5);
    EXPECT_EQ(d.lineMax, 40);
    EXPECT_EQ(d.linePosition, 10);
    EXPECT_EQ(d.lineShapeWidth, 40);

    // ShowFullProgress fills both bars to their maxima and to the full shape widths.
    ShowFullProgress(d, {179, 160});
    EXPECT_EQ(d.totalPosition, 5);
    EXPECT_EQ(d.linePosition, 40);
    EXPECT_EQ(d.totalShapeWidth, 179);
    EXPECT_EQ(d.lineShapeWidth, 160);

    // A line started but no key yet: the grade caption has no number; an empty line divides by nothing.
    s.stats = {};
    s.lineLength = 0;
    d = RefreshStats(s, 1, {179, 160});
    EXPECT_EQ(d.labelNota, "Points: ");
    EXPECT_EQ(d.labelTiempo, "Time: 0 m. 0 sg.");
    EXPECT_EQ(d.lineShapeWidth, 0);
}

TEST(ClassicErrorTally, AlphabetOrderAndOutsiders) {
    // Index 0 is reserved for characters outside the alphabet, so valid indices run from 1 to 105.
    ASSERT_EQ(tallyAlphabet().size(), 105u);
    EXPECT_EQ(tallyIndex(' '), 1);
    EXPECT_EQ(tallyIndex('a'), 2);
    EXPECT_EQ(tallyIndex(0xF1), 11);  // ñ
    EXPECT_EQ(tallyIndex('A'), 34);
    EXPECT_EQ(tallyIndex('0'), 66);
    EXPECT_EQ(tallyIndex('"'), 89);
    EXPECT_EQ(tallyIndex('\\'), 102);
    EXPECT_EQ(tallyIndex(0xB6), 105);  // ¶
    EXPECT_EQ(tallyIndex('@'), 0);
    EXPECT_EQ(tallyIndex(0xFC), 0);  // ü
}

// Outsiders go to counter 0, which is neither written to text nor reported.
TEST(ClassicErrorTally, TextRoundTripsAndReport) {
    ErrorTally t;
    t.count('a');
    t.count('a');
    t.count(' ');
    t.count(0xB6);
    t.count(0xF1);
    t.count('@');  // counter 0: neither stored nor reported
    EXPECT_EQ(t.counter(0), 1);
    const std::string text = t.text();
    // The text holds the 105 counters in alphabet order, which gives 104 separators. Its opening
    // "1|2|0|" is space, a and the untouched next letter.
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 104);
    EXPECT_EQ(text.substr(0, 6), "1|2|0|");
    ErrorTally back = TallyFromText(text);
    for (int k = 1; k <= kTallySize; ++k) EXPECT_EQ(back.counter(k), t.counter(k)) << k;
    EXPECT_EQ(back.counter(0), 0);
    EXPECT_EQ(TallyText(back), text);

    // The report lists only non-zero counters in alphabet order, separated by CRLF. Space and the
    // 0xB6 key get spoken names in the chosen language.
    EXPECT_EQ(t.report(0), cp("ESPACIO : 1\r\na : 2\r\nñ : 1\r\nINTRO : 1\r\n"));
    EXPECT_EQ(TallyReport(text, 1), cp("SPACE : 1\r\na : 2\r\nñ : 1\r\nENTER : 1\r\n"));
    EXPECT_TRUE(ErrorTally{}.report(0).empty());
    EXPECT_TRUE(ErrorTally{}.empty());
    EXPECT_FALSE(t.empty());
}

TEST(ClassicErrorTally, ShortOrBrokenTextsReadSafely) {
    // A non-numeric field reads as 0, and fields missing from the end leave their counters at 0.
    ErrorTally t = TallyFromText("3|x|5");
    EXPECT_EQ(t.counter(1), 3);
    EXPECT_EQ(t.counter(2), 0);
    EXPECT_EQ(t.counter(3), 5);
    for (int k = 4; k <= kTallySize; ++k) EXPECT_EQ(t.counter(k), 0);
    EXPECT_TRUE(TallyFromText("").empty());
    // Fields beyond the 105th are ignored, a previous tally is wiped.
    std::string longText;
    for (int k = 0; k < 110; ++k) longText += (k ? "|" : "") + std::to_string(k + 1);
    // Of the 110 fields only the first 105 are kept, so counter 105 holds the value 105.
    t.fromText(longText);
    EXPECT_EQ(t.counter(105), 105);
    // A leading empty field zeroes counter 1, and every counter the previous text had set is
    // cleared.
    t.fromText("|7");
    EXPECT_EQ(t.counter(1), 0);
    EXPECT_EQ(t.counter(2), 7);
    EXPECT_EQ(t.counter(105), 0);
    EXPECT_EQ(TallyFromText("99999999999999999999").counter(1), 0);  // out of range reads 0
}

TEST(ClassicErrorTally, KeyNames) {
    // Language 0 gives Spanish names and 1 gives English. Both 13 and 0xB6 are named as the enter
    // key, and printable keys keep their own character.
    EXPECT_EQ(keyName(' ', 0), "ESPACIO");
    EXPECT_EQ(keyName(13, 0), "INTRO");
    EXPECT_EQ(keyName(0xB6, 1), "ENTER");
    EXPECT_EQ(keyName(8, 0), "RETROCESO");
    EXPECT_EQ(keyName(8, 1), "BACKSPACE");
    EXPECT_EQ(keyName(9, 1), "TAB");
    EXPECT_EQ(keyName('x', 1), "x");
}

}  // namespace
}  // namespace teclora

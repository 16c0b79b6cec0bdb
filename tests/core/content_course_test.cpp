/*
 * Tests CourseContent over a small course built from embedded text files. The tests cover choosing
 * lessons and lesson sets, the labels for each set, mode and language, exams, special symbols,
 * line limits and the general-tips toggle. fixture() builds one shared CourseMaterial, and each
 * test builds a fresh CourseContent over it, so options and the current set never carry over from
 * one test to the next. Texts come back in CP-1252, so the tests pass them through u() before
 * comparing them with UTF-8 literals.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/content/course_content.h"
#include "core/foundation/cp1252.h"
#include "core/foundation/language.h"
#include "core/foundation/text_table.h"

namespace teclora {
namespace {

using Lines = std::vector<std::string>;

// A small course: three lessons in set 0 (Spanish and English), two in set 1, one in set 2.
const CourseMaterial& fixture() {
    // Each "@@ kind n" header opens a section. Set 0 keeps one file per language, while set 1
    // carries its English explanations in "explanation_en" sections of the same file. The exam
    // file holds exams 1 and 15 only.
    static const std::array<EmbeddedFile, 6> files = {{
        {"set0_es.txt",
         "@@ explanation 1\nLección 1\nexplica\n@@ practice 1\nasdf\n\n jklñ\t\n@@ explanation 2\nDos\n@@ "
         "practice 2\n"
         "gh\n@@ explanation 3\nTres\n@@ practice 3\nei\n"},
        {"set0_en.txt", "@@ explanation 1\nLesson 1\n@@ practice 1\nasdf jkl;\n"},
        {"set1.txt",
         "@@ practice 1\n45\n54\n@@ explanation 1\nLección 1 (Teclado numérico).\n@@ explanation_en 1\n"
         "Lesson 1 (Numeric keyboard).\n@@ practice 2\n456\n@@ explanation 2\nx\n@@ explanation_en 2\ny\n"},
        {"set2.txt", "@@ practice 1\nuno\n@@ explanation 1\nMétodo 2\n"},
        {"exams_a.txt", "@@ exam 1\nprimer examen\nsegunda línea\n@@ exam 15\núltimo\n"},
        {"special_symbols.txt", "@@ explanation 1\nSímbolos\n@@ practice 1\nc:\\\\ruta\nyo@correo.es\n"},
    }};
    // A function-local static is built on the first call, so every test reads the same material.
    static const CourseMaterial m = CourseMaterial::fromFiles(files);
    return m;
}

// Turns the CP-1252 text the content produces into UTF-8, so expectations can be written as
// ordinary literals.
std::string u(const std::string& cp1252) {
    return cp1252ToUtf8(cp1252);
}

// Slots 0 to 4 are filled and slot 5 is empty, so the count is 5 even though slots 6 and 7 hold
// text. Filling every slot gives 50, the table's full size.
TEST(ContentCourse, LessonCountStopsAtTheFirstEmptySlot) {
    LessonSetTables t;
    for (int k : {0, 1, 2, 3, 4, 6, 7}) t.practice[static_cast<size_t>(k)] = "x";
    EXPECT_EQ(LessonCount(t), 5);
    EXPECT_EQ(LessonCount(LessonSetTables{}), 0);
    for (auto& p : t.practice) p = "x";
    EXPECT_EQ(LessonCount(t), 50);
}

// Index 0 is lesson 1. Raw lines keep the blank line and the leading space and tab. Working lines
// drop the blank line, trim each line and end it with a space, so " jklñ\t" becomes "jklñ ".
TEST(ContentCourse, SelectLessonPreparesLinesAndLabels) {
    CourseContent c(fixture());
    const LessonStart s = c.selectLesson(0);
    EXPECT_EQ(s.lessonNumber, 1);
    EXPECT_FALSE(s.examMode);
    EXPECT_EQ(s.rawLines, (Lines{"asdf", "", cp(" jklñ\t")}));
    EXPECT_EQ(s.workingLines, (Lines{"asdf ", cp("jklñ ")}));
    EXPECT_EQ(u(s.explanation), "Lección 1\r\nexplica");
    EXPECT_EQ(u(s.label), "Lección nº 1\r\n (Metod. 1)");
    EXPECT_EQ(c.current().workingLines, s.workingLines);

    // With useEnter the line ends with the byte \xB6 instead of a space. Interface language 1
    // turns the label into English, but the lesson text stays the same.
    c.options.useEnter = true;
    c.options.interfaceLanguage = 1;
    EXPECT_EQ(c.selectLesson(1).workingLines, (Lines{"gh\xB6"}));
    EXPECT_EQ(u(c.current().label), "Lesson nº 2\r\n (Metod. 1)");
}

// Any of the reduced modes (basic, turbo, subZero) drops the "(…)" suffix. Exams of sets 0 and 4
// carry no suffix either. Sets 3 and 4 have no text in the fixture, yet their labels are still
// built.
TEST(ContentCourse, LabelSuffixBySetAndMode) {
    struct Case {
        int set;
        int language;
        ReducedModes modes;
        const char* lessonLabel;
        const char* lessonExamLabel;
    };
    const Case cases[] = {
        {0, 0, {}, "Lección nº 1\r\n (Metod. 1)", "Examen nº: 1"},
        {1, 0, {}, "Lección nº 1\r\n (Num. Keyb.)", "Examen nº: 1\r\n (Num. Keyb)"},
        {2, 0, {}, "Lección nº 1\r\n (Metod. 2)", "Examen nº: 1\r\n (Metod. 2)"},
        {3, 0, {}, "Lección nº 1\r\n (Metod. 3)", "Examen nº: 1\r\n (Metod. 3)"},
        {4, 0, {}, "Lección nº 1\r\n (Velocidad)", "Examen nº: 1"},
        {4, 1, {}, "Lesson nº 1\r\n (Speed)", "Exam number: 1"},
        {1, 0, {.basic = true}, "Lección nº 1", "Examen nº: 1"},
        {2, 0, {.turbo = true}, "Lección nº 1", "Examen nº: 1"},
        {3, 1, {.subZero = true}, "Lesson nº 1", "Exam number: 1"},
    };
    for (const auto& k : cases) {
        CourseContent c(fixture());
        c.options.interfaceLanguage = k.language;
        c.options.modes = k.modes;
        c.selectLessonSet(k.set);
        EXPECT_EQ(u(c.selectLesson(0).label), k.lessonLabel) << "set " << k.set;
        EXPECT_EQ(u(c.startLessonExam(0).label), k.lessonExamLabel) << "set " << k.set;
    }
}

// Lesson 3 is selected first, so the result shows that changing the set goes back to lesson 1. The
// set's keyboard guides come back together with that lesson.
TEST(ContentCourse, SelectLessonSetChoosesGuidesAndStartsLessonOne) {
    CourseContent c(fixture());
    c.selectLesson(2);
    LessonSetChange change = c.selectLessonSet(1);
    EXPECT_EQ(c.setIndex(), 1);
    EXPECT_EQ(change.guides.keyboard, KeyboardBlock::NumericKeypad);
    EXPECT_EQ(change.guides.hands, HandsShown::RightOnly);
    EXPECT_TRUE(change.guides.numLockOn);
    EXPECT_EQ(change.lesson.lessonNumber, 1);
    EXPECT_EQ(change.lesson.workingLines, (Lines{"45 ", "54 "}));
    EXPECT_EQ(c.lessonCount(), 2);

    change = c.selectLessonSet(2);
    EXPECT_EQ(change.guides.keyboard, KeyboardBlock::Main);
    EXPECT_EQ(change.guides.hands, HandsShown::Both);
    EXPECT_FALSE(change.guides.numLockOn);
    EXPECT_EQ(change.lesson.workingLines, (Lines{"uno "}));
}

// The reloader links Language to this content, so setting a language reloads the tables and makes
// set 0 current, even after set 1 was chosen.
TEST(ContentCourse, LessonLanguageAndMixedModes) {
    Language language;
    CourseContent c(fixture());
    language.setLessonTablesReloader([&](int lessonLanguage) { c.reloadTables(lessonLanguage); });

    c.selectLessonSet(1);
    language.setLanguage(kEnglish);
    EXPECT_EQ(c.setIndex(), 0);  // a language change makes set 0 current
    EXPECT_EQ(c.selectLesson(0).workingLines, (Lines{"asdf jkl; "}));

    // Spanish interface with English lessons: English drills and explanations.
    language.spanishWithEnglishLessons = true;
    // The interface stays Spanish but the lessons become English. In set 1 this picks the
    // explanation_en sections.
    language.setLanguage(kSpanish);
    EXPECT_EQ(c.lessonLanguage(), kEnglish);
    EXPECT_EQ(u(c.selectLesson(0).explanation), "Lesson 1");
    c.selectLessonSet(1);
    EXPECT_EQ(u(c.selectLesson(0).explanation), "Lesson 1 (Numeric keyboard).");

    // English interface with Spanish lessons.
    language.spanishWithEnglishLessons = false;
    language.englishWithSpanishLessons = true;
    language.setLanguage(kEnglish);
    EXPECT_EQ(c.lessonLanguage(), kSpanish);
    EXPECT_EQ(u(c.selectLesson(0).explanation), "Lección 1\r\nexplica");
}

// An exam reports lesson number 0. The exam index is one less than its number, so startExam(14)
// loads the section "@@ exam 15".
TEST(ContentCourse, ExamsAndSpecialSymbols) {
    CourseContent c(fixture());
    LessonStart e = c.startExam(0);
    EXPECT_TRUE(e.examMode);
    EXPECT_EQ(e.lessonNumber, 0);
    EXPECT_EQ(e.workingLines, (Lines{"primer examen ", cp("segunda línea ")}));
    EXPECT_EQ(u(e.label), "Examen nº: 1");
    EXPECT_EQ(u(e.explanation),
              "\rEstá realizando el examen nº 1\r\nDebe procurar que la nota final de los exámenes sea "
              "superior a 75 "
              "puntos.\r\nDurante la realización de los exámenes, no se producirán interrupciones de la "
              "escritura al "
              "cometer errores");
    c.options.interfaceLanguage = 1;
    e = c.startExam(14);
    EXPECT_EQ(e.workingLines, (Lines{cp("último ")}));
    EXPECT_EQ(u(e.label), "Exam number: 15");
    EXPECT_TRUE(u(e.explanation).starts_with("\rYou are taking exam number 15\r\nYou must ensure"));

    c.options.interfaceLanguage = 0;
    // A lesson exam takes its lines from the practice text of lesson index 1, which is lesson 2.
    e = c.startLessonExam(1);
    EXPECT_TRUE(e.examMode);
    EXPECT_EQ(e.lessonNumber, 0);
    EXPECT_EQ(e.workingLines, (Lines{"gh "}));
    EXPECT_TRUE(u(e.explanation).starts_with("\rEstá realizando el examen de la lección nº 2\r\nDebe"));

    // Special symbols come from their own file. The doubled backslash survives into the working
    // line unchanged.
    const LessonStart s = c.startSpecialSymbols();
    EXPECT_FALSE(s.examMode);
    EXPECT_EQ(s.lessonNumber, 0);
    EXPECT_EQ(s.workingLines, (Lines{"c:\\\\ruta ", "yo@correo.es "}));
    EXPECT_EQ(u(s.explanation), "Símbolos");
    EXPECT_EQ(u(s.label), "Símbolos Especiales");
}

// Lesson index 10 and exam 8 have no text in the fixture, and they give empty lists rather than
// failing.
TEST(ContentCourse, AnEmptyPracticeTextGivesNoLines) {
    CourseContent c(fixture());
    const LessonStart s = c.selectLesson(10);  // beyond the set's lessons
    EXPECT_TRUE(s.workingLines.empty());
    EXPECT_TRUE(c.startExam(7).workingLines.empty());
}

// With a third argument of true, the limit draws on the two raw lines. A count of 3 goes back to
// the first line, and lines limited this way carry no trailing space.
TEST(ContentCourse, LineLimitWorksOnTheRawLinesOfTheLoadedText) {
    CourseContent c(fixture());
    c.startExam(0);  // two raw lines
    EXPECT_TRUE(c.hasLinesToLimit(true));
    EXPECT_EQ(c.limitLines(std::string("3"), 1, true).kind, LineLimitOutcome::Kind::Count);
    EXPECT_EQ(c.current().workingLines, (Lines{"primer examen", cp("segunda línea"), "primer examen"}));
    EXPECT_EQ(c.limitLines(std::string("1-3"), 0, true).kind, LineLimitOutcome::Kind::RangeError);
    EXPECT_EQ(c.current().workingLines.size(), 3u);  // a refusal changes nothing
    // A range counts raw lines from 1, so "2-2" keeps the second one, and the raw lines stay as
    // loaded.
    EXPECT_EQ(c.limitLines(std::string("2-2"), 0, true).kind, LineLimitOutcome::Kind::Range);
    EXPECT_EQ(c.current().workingLines, (Lines{cp("segunda línea")}));
    EXPECT_EQ(c.current().rawLines.size(), 2u);
}

TEST(ContentCourse, LineLimitDoesNothingOnceTheSessionHasEnded) {
    // The reset at the end of a session empties the line lists: no question, no message, no change.
    CourseContent c(fixture());
    const Lines working = c.startExam(0).workingLines;
    EXPECT_FALSE(c.hasLinesToLimit(false));
    EXPECT_EQ(c.limitLines(std::string("2-2"), 0, false).kind, LineLimitOutcome::Kind::Ignored);
    EXPECT_EQ(c.limitLines(std::string("1-3"), 0, false).kind, LineLimitOutcome::Kind::Ignored);
    EXPECT_EQ(c.limitLines(std::string("3"), 0, false).kind, LineLimitOutcome::Kind::Ignored);
    EXPECT_EQ(c.current().workingLines, working);
}

// Each call alternates between the general rules and the current lesson's explanation, starting
// with the rules.
TEST(ContentCourse, GeneralTipsToggle) {
    CourseContent c(fixture());
    c.selectLesson(1);
    const std::string rules = tableText(Txt::GeneralRules, 0);
    EXPECT_EQ(c.toggleGeneralTips(), rules);
    EXPECT_EQ(c.toggleGeneralTips(), "Dos");
    EXPECT_EQ(c.toggleGeneralTips(), rules);

    c.options.interfaceLanguage = 1;  // the rules follow the interface language
    EXPECT_EQ(c.toggleGeneralTips(), tableText(Txt::GeneralRules, 1));

    // After an exam there is no lesson of a set to show, so the second toggle returns an empty
    // string.
    c.startExam(0);
    EXPECT_EQ(c.toggleGeneralTips(), tableText(Txt::GeneralRules, 1));
    EXPECT_EQ(c.toggleGeneralTips(), "");  // no lesson of a set: the panel is cleared
}

}  // namespace
}  // namespace teclora

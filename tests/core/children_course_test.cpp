// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/content/course_material.h"
#include "core/courses/children_course.h"
#include "core/courses/children_keyboard.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

int ch(const char* utf8) {
    // This gives the code-page byte of a one-character UTF-8 literal, held in 0..255 because of
    // the unsigned char cast.
    return static_cast<unsigned char>(cp(utf8).at(0));
}

// Types the expected letter until `letter` is the next one to type (the lesson's words are random).
void typeUntilExpected(ChildrenCourse& course, unsigned char letter, bool allCapitals) {
    // The course only ever shows its expected letter, so pressing it always hits. The 10000-press
    // cap ends the loop if the letter never comes up, and then the assert fails.
    for (int i = 0; i < 10000 && course.expected() != letter; ++i)
        course.press(course.expected(), allCapitals);
    ASSERT_EQ(course.expected(), letter);
}

TEST(ChildrenCourse, KeyMatchingFollowsTheCapitalsOption) {
    struct Case {
        int key;
        int expected;
        bool allCapitals;
        bool matches;
    };
    // With capitals on, a small letter matches its capital, ñ and á included. Yet á does not match
    // A, and ü does not match Ü. Without capitals the case must be exact. Control codes 8 and 13
    // and digits match only themselves, and -1 matches nothing.
    const Case cases[] = {
        {'a', 'A', true, true},
        {'a', 'A', false, false},
        {'A', 'a', false, false},
        {ch("ñ"), ch("Ñ"), true, true},
        {ch("á"), ch("Á"), true, true},
        {ch("á"), 'A', true, false},
        {ch("ü"), ch("Ü"), true, false},
        {8, 8, false, true},
        {13, 13, true, true},
        {-1, 'A', true, false},
        {ch("ñ"), ch("Ñ"), false, false},
        {'1', '1', true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(childrenKeyMatches(c.key, static_cast<unsigned char>(c.expected), c.allCapitals), c.matches)
            << c.key << " for " << c.expected << " capitals " << c.allCapitals;
    }
}

TEST(ChildrenCourse, RandomWordsComeFromThePoolAndAreTrimmed) {
    // A fixed seed makes the random words repeat from run to run.
    RandomGenerator random(7);
    const std::string pool = cp("asdfñlkj");
    for (int i = 0; i < 200; ++i) {
        const std::string word = PalabraAleatoria(pool, 6, random);
        ASSERT_EQ(word.size(), 6u);
        EXPECT_EQ(word.find_first_not_of(pool), std::string::npos) << word;
    }
    // Blanks at the ends go; a pool of blanks gives nothing; so does an empty pool.
    for (int i = 0; i < 50; ++i) {
        // Words drawn from " x\t" lose their blanks at both ends, so they are either empty or
        // begin and end with x.
        const std::string word = PalabraAleatoria(" x\t", 6, random);
        EXPECT_TRUE(word.empty() || (word.front() == 'x' && word.back() == 'x')) << word;
    }
    EXPECT_EQ(PalabraAleatoria("  ", 6, random), "");
    EXPECT_EQ(PalabraAleatoria("", 6, random), "");
}

TEST(ChildrenCourse, ReinforcementRepeatsAMissedLetterByItsWeightInThePool) {
    const std::string lesson3 = cp("asdfñlkjgghheeeiii");
    ErrorTally tally;
    EXPECT_EQ(LetrasDeRefuerzo(lesson3, tally), "");
    tally.count('e');
    tally.count('e');
    tally.count('E');  // capitals are not in the pool
    tally.count('z');  // nor is z
    tally.count(static_cast<unsigned char>(ch("¶")));
    // Each missed letter that is in the pool is repeated misses times its count in the pool. Here
    // e has two misses and the pool holds three e, so six e are added. E, z and the other byte add
    // nothing.
    EXPECT_EQ(LetrasDeRefuerzo(lesson3, tally), "eeeeee");
    tally.count('g');
    // One miss on g times the two g in the pool gives two g, listed before the e.
    EXPECT_EQ(LetrasDeRefuerzo(lesson3, tally), "ggeeeeee");  // alphabet order: g comes before e
}

TEST(ChildrenCourse, FirstLessonShowsSixCapitalsOfTheHomeRow) {
    RandomGenerator random(1);
    ChildrenCourse course(random);
    std::string explanation;
    // Trainer lesson 1 takes its explanation from the course material, and that text begins
    // "Lección 1.".
    ASSERT_TRUE(course.startTrainerLesson(1, explanation));
    EXPECT_EQ(explanation, courseMaterial().trainerExplanation(1));
    EXPECT_EQ(explanation.rfind(cp("Lección 1."), 0), 0u);
    ASSERT_TRUE(course.newWord(true));
    EXPECT_EQ(course.word().size(), 6u);
    // With capitals the six letters come from the capital home row, Ñ included.
    EXPECT_EQ(course.word().find_first_not_of(cp("ASDFÑLKJ")), std::string::npos) << course.word();
    EXPECT_EQ(course.wordsShown(), 1);
    EXPECT_FALSE(course.startTrainerLesson(12, explanation));
    // A lesson number beyond the material fails and leaves lesson 1 running.
    EXPECT_EQ(course.lesson(), 1);
}

TEST(ChildrenCourse, MissesOnALowerCaseLetterGrowThePoolOnlyWithoutCapitals) {
    RandomGenerator random(3);
    ChildrenCourse course(random);
    std::string explanation;
    course.startTrainerLesson(3, explanation);
    course.newWord(false);
    typeUntilExpected(course, 'e', false);
    course.press('x', false);
    course.press('x', false);
    // Two misses on e add the same six e that LetrasDeRefuerzo gives for lesson 3, since three e
    // in the pool times two misses is six.
    EXPECT_EQ(course.currentPool(), cp("asdfñlkjgghheeeiii") + "eeeeee");

    // With capitals the expected letter is "E", which no pool holds: nothing is added.
    course.startTrainerLesson(3, explanation);
    course.newWord(true);
    typeUntilExpected(course, 'E', true);
    course.press('x', true);
    // Starting lesson 3 again brought back the plain pool, and the miss on E added nothing to it.
    EXPECT_EQ(course.currentPool(), cp("asdfñlkjgghheeeiii"));
    // The comma of lesson 10 has no capital, so it is reinforced even with capitals.
    course.startTrainerLesson(10, explanation);
    course.newWord(true);
    typeUntilExpected(course, ',', true);
    course.press('x', true);
    // The one miss adds as many commas as the pool holds, ten here.
    EXPECT_EQ(course.currentPool(), courseMaterial().trainerPool(10) + std::string(10, ','));
}

TEST(ChildrenCourse, EveryMissCountsAndTheFifthInARowAsksForTheSound) {
    RandomGenerator random(5);
    ChildrenCourse course(random);
    std::string explanation;
    course.startTrainerLesson(1, explanation);
    course.newWord(true);
    const std::string word = course.word();
    std::vector<bool> tooMany;
    for (int i = 0; i < 6; ++i) {
        const ChildrenKeyResult r = course.press('9', true);
        EXPECT_EQ(r.outcome, ChildrenKeyResult::Outcome::Miss);
        tooMany.push_back(r.tooManyMisses);
    }
    // tooManyMisses turns true at the fifth miss in a row and stays true while the run lasts.
    // errors counts all six misses.
    EXPECT_EQ(tooMany, (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(course.errors(), 6);
    EXPECT_EQ(course.word(), word);
    // A miss neither changes the word nor types anything.
    EXPECT_EQ(course.typed(), "");
    // A hit ends the run and writes the expected letter, not the key (its small letter, 32 below).
    const auto first = static_cast<unsigned char>(word[0]);
    const ChildrenKeyResult hit = course.press(first + 32, true);
    EXPECT_EQ(hit.outcome, ChildrenKeyResult::Outcome::Hit);
    EXPECT_EQ(course.typed(), word.substr(0, 1));
    EXPECT_EQ(course.consecutiveMisses(), 0);
    // After the hit the run starts again from zero, so the next miss is not too many.
    EXPECT_FALSE(course.press('9', true).tooManyMisses);
}

LessonSetTables tablesWithLesson1(const std::string& practice) {
    LessonSetTables tables;
    // Only slot 0, lesson 1, gets a text, and the other slots keep their defaults.
    tables.practice[0] = practice;
    tables.explanation[0] = "Primera";
    return tables;
}

std::vector<std::string> readAll(ChildrenTextReader& reader) {
    // This keeps calling next until the reader reports its end.
    std::vector<std::string> words;
    std::string word;
    while (reader.next(word)) words.push_back(word);
    return words;
}

TEST(ChildrenCourse, TextsSplitOnlyAtSpacesAndLineEnds) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    // Only space, CR and LF split words, so a tab stays inside one. Runs of separators make no
    // empty words.
    const Case cases[] = {
        {"hola, mundo.\r\nadiós", {"hola,", "mundo.", cp("adiós")}},
        {"  uno\n\ndos  \r\n", {"uno", "dos"}},
        {"a\tb c", {"a\tb", "c"}},
        {"x", {"x"}},
        {"", {}},
        {"   \r\n \r\n\n  ", {}},  // a file of only blanks is finished at once
    };
    for (const Case& c : cases) {
        ChildrenTextReader reader;
        reader.load(cp(c.text));
        EXPECT_EQ(readAll(reader), c.words) << c.text;
        std::string word = "left over";
        EXPECT_FALSE(reader.next(word));
        // Once the text is over, next returns false and clears the word it was given.
        EXPECT_EQ(word, "");
    }
}

TEST(ChildrenCourse, ClassicLessonRunsOnceThenWaits) {
    RandomGenerator random(1);
    ChildrenCourse course(random);
    std::string explanation;
    ASSERT_TRUE(course.startClassicLesson(1, tablesWithLesson1("ab c\r\n"), explanation));
    EXPECT_EQ(explanation, "Primera");
    // For classic lessons, lesson() is 100 above the chosen number, so lesson 1 gives 101.
    EXPECT_EQ(course.lesson(), 101);
    ASSERT_TRUE(course.newWord(true));
    // With capitals on, the text's "ab" is shown as AB.
    EXPECT_EQ(course.word(), "AB");
    course.press('a', true);
    EXPECT_FALSE(course.press('b', true).textFinished);
    // Finishing a word brings the next one at once. textFinished stays false until the last word
    // is done.
    EXPECT_EQ(course.word(), "C");
    const ChildrenKeyResult last = course.press('c', true);
    EXPECT_TRUE(last.wordDone);
    EXPECT_TRUE(last.textFinished);
    EXPECT_EQ(course.word(), "");
    // After the text ends, keys are ignored. The three hits are a, b and c.
    EXPECT_EQ(course.press('c', true).outcome, ChildrenKeyResult::Outcome::Ignored);
    EXPECT_EQ(course.hits(), 3);
    EXPECT_EQ(course.wordsShown(), 3);  // the empty word after the text counts too
}

TEST(ChildrenCourse, ChoosingTheRunningLessonStartsItAgain) {
    RandomGenerator random(1);
    ChildrenCourse course(random);
    std::string explanation;
    const LessonSetTables tables = tablesWithLesson1("uno dos");
    course.startClassicLesson(1, tables, explanation);
    course.newWord(false);
    course.press('u', false);
    course.press('x', false);
    // Each tickLesson adds one second to the lesson time.
    for (int i = 0; i < 3; ++i) course.tickLesson();
    course.startClassicLesson(1, tables, explanation);
    course.newWord(false);
    // The lesson restarts from its first word, with time, hits, errors and tally cleared.
    EXPECT_EQ(course.word(), "uno");
    EXPECT_EQ(course.typed(), "");
    EXPECT_EQ(course.hits(), 0);
    EXPECT_EQ(course.errors(), 0);
    EXPECT_EQ(course.seconds(), 0);
    EXPECT_EQ(course.wordsShown(), 1);
    EXPECT_TRUE(course.tally().empty());
    EXPECT_EQ(course.consecutiveMisses(), 1);  // kept by the reset, as the window's own counter
}

TEST(ChildrenCourse, ToggledCapitalsInATextSkipTheUnfinishedWord) {
    RandomGenerator random(1);
    ChildrenCourse course(random);
    std::string explanation;
    course.startClassicLesson(1, tablesWithLesson1("uno dos tres"), explanation);
    course.newWord(true);
    course.press('u', true);
    course.newWord(false);
    // Switching the capitals mid-word skips to the next word instead of showing "uno" again in the
    // other case.
    EXPECT_EQ(course.word(), "dos");
    EXPECT_EQ(course.typed(), "");
    // The skipped word still counts as shown.
    EXPECT_EQ(course.wordsShown(), 2);
}

TEST(ChildrenCourse, FileLessonAndItsStatisticsTitle) {
    RandomGenerator random(1);
    ChildrenCourse course(random);
    // startFile returns the window title and sets lesson 0.
    EXPECT_EQ(course.startFile("/tmp/cuento.txt", "sol"), "Practicando con el archivo /tmp/cuento.txt");
    EXPECT_EQ(course.lesson(), 0);
    course.newWord(true);
    std::string message;
    EXPECT_FALSE(course.statistics(message));
    // Statistics stay empty, with this message, until a key has been pressed.
    EXPECT_EQ(message, cp("Cuando hayas empezado a escribir habrá datos que mostrar"));
    course.press('s', true);
    ASSERT_TRUE(course.statistics(message));
    EXPECT_NE(message.find("\n\rEstad\xEDsticas para el archivo: /tmp/cuento.txt\n\r"), std::string::npos)
        << message;
    // Only blanks: finished at the first word, and there is nothing to show.
    course.startFile("/tmp/blancos.txt", "  \r\n \r\n\n");
    // A file of only blanks ends at the first newWord, so it has nothing to show.
    EXPECT_FALSE(course.newWord(true));
    EXPECT_FALSE(course.statistics(message));
}

TEST(ChildrenCourse, StatisticsMessage) {
    const std::string expected =
        cp("RESUMEN DE DATOS OBTENIDOS PARA LA LECCIÓN ACTUAL\n\r\n\r"
           "Estadísticas para la lección nº:\t\t3 (aleatoria)\n\r"
           "Número de palabras escritas: \t\t4\n\r"
           "Número de errores cometidos: \t\t10 (25 %)\n\r"
           "Número de pulsaciones correctas: \t30\n\r"
           "Pulsaciones (correctas) por minuto: \t15 ppm\n\r"
           "Tiempo transcurrido: \t\t\t2 min. 0 seg.");
    // The fields are lesson 3, no file, 5 words shown, 30 hits, 10 errors and 120 seconds. The
    // word still in progress is not counted, so 4 words are written. Errors are 10 of 40 presses,
    // which is 25 %. The speed is 30 × 60 / 120 = 15 ppm, and the time is 2 min. 0 seg.
    EXPECT_EQ(childrenStatisticsMessage({3, "", 5, 30, 10, 120}), expected);

    struct Case {
        ChildrenStatistics stats;
        std::string piece;
    };
    // Lesson 107 is shown as "7 (fija)". One error out of 8 presses is 12.5 %, truncated to 12.
    // Seven hits in 61 seconds give 6.88, truncated to 6 ppm. Zero seconds give 0 ppm.
    const Case cases[] = {
        {{0, "", 1, 3, 0, 0}, "minuto: \t0 ppm"},  // before the first second
        {{0, "", 1, 3, 0, 0}, "\t\t\t0 min. 0 seg."}, {{107, "", 2, 7, 1, 61}, cp("nº:\t\t7 (fija)\n\r")},
        {{107, "", 2, 7, 1, 61}, "\t\t1 (12 %)\n\r"}, {{107, "", 2, 7, 1, 61}, "\t6 ppm\n\r"},
        {{107, "", 2, 7, 1, 61}, "1 min. 1 seg."},
    };
    for (const Case& c : cases) {
        const std::string message = childrenStatisticsMessage(c.stats);
        EXPECT_NE(message.find(c.piece), std::string::npos) << c.piece << " in " << message;
    }
}

TEST(ChildrenCourse, StatisticsAtZeroSecondsDoNotDivideByZero) {
    RandomGenerator random(1);
    ChildrenCourse course(random);
    std::string explanation;
    course.startTrainerLesson(1, explanation);
    course.newWord(true);
    // No tick has run, so the seconds are zero and the speed must come out as 0.
    course.press(course.expected(), true);
    std::string message;
    ASSERT_TRUE(course.statistics(message));
    EXPECT_NE(message.find("por minuto: \t0 ppm"), std::string::npos) << message;
}

TEST(ChildrenCourse, IdleReminderEveryFifteenSecondsAndAKeyRestartsTheCount) {
    RandomGenerator random(1);
    ChildrenCourse course(random);
    std::string explanation;
    course.startTrainerLesson(1, explanation);
    course.newWord(true);
    std::vector<int> reminders;
    for (int second = 1; second <= 45; ++second) {
        if (second == 20) course.press('9', true);  // a key, even a wrong one
        if (course.tickIdle()) reminders.push_back(second);
    }
    // The reminder fires after 15 idle ticks, at second 15. The key at second 20 restarts the
    // count before that second's tick, which is counted as the first. Ticks 20 to 34 make fifteen,
    // so the next reminder comes at 34.
    EXPECT_EQ(reminders, (std::vector<int>{15, 34}));
}

TEST(ChildrenCourse, MarqueeCyclesThroughItsFourFrames) {
    RandomGenerator random(1);
    ChildrenCourse course(random);
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) frames.push_back(course.nextMarqueeFrame());
    // The first call gives frame 1, and the frames wrap after 3.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST(ChildrenCourse, WordLeftIsCentredAndAWideWordKeepsItsNextLetterInView) {
    struct Case {
        int client, word, markLeft, markRight, left;
    };
    // A word narrower than the client is centred, with integer halves: (1001 - 400) / 2 = 300. A
    // wider word starts at 0 while the mark is in view. Otherwise it is shifted so the mark just
    // fits. Mark 1500-1560 gives -560, putting its right edge at 1000. Mark 100-160 gives -100,
    // putting its left edge at 0.
    const Case cases[] = {
        {1000, 400, 0, 60, 300},        {1001, 400, 0, 60, 300},      {1000, 1000, 0, 60, 0},
        {1000, 2000, 0, 60, 0},  // centred, the first letter would be out of view
        {1000, 2000, 1500, 1560, -560}, {1000, 2000, 100, 160, -100},
    };
    for (const Case& c : cases) {
        const int left = childrenWordLeft(c.client, c.word, c.markLeft, c.markRight);
        EXPECT_EQ(left, c.left) << c.word << " at " << c.markLeft;
        if (c.word > c.client) {
            EXPECT_GE(left + c.markLeft, 0);
            EXPECT_LE(left + c.markRight, c.client);
        }
    }
}

std::set<KeyId> lit(unsigned char c) {
    std::set<KeyId> keys;
    const KeySet set = childrenKeysFor(c);
    // This turns the KeySet bitset into a set of KeyId by testing every index below kKeyCount.
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (set.test(i)) keys.insert(static_cast<KeyId>(i));
    }
    return keys;
}

TEST(ChildrenKeyboard, KeysACharacterLights) {
    using K = KeyId;
    struct Case {
        const char* c;
        std::set<KeyId> keys;
    };
    // A capital adds the Shift key of the other hand. A uses the right Shift, and H and Ñ use the
    // left. Accented vowels also light the Dieresis key. Shifted symbols light only their digit
    // key, and characters without a key light nothing. CR lights all three parts of Enter.
    const Case cases[] = {
        {"É", {K::E, K::MayDer, K::Dieresis}},
        {"é", {K::E, K::Dieresis}},
        {"Ó", {K::O, K::MayIzq, K::Dieresis}},
        {"Ç", {K::Cierrallave}},
        {"ç", {}},
        {"!", {K::Key1}},
        {"5", {K::Key5}},
        {"A", {K::A, K::MayDer}},
        {"a", {K::A}},
        {"Ñ", {K::Enie, K::MayIzq}},
        {"H", {K::H, K::MayIzq}},
        {"B", {K::B, K::MayDer}},
        {"\r", {K::Intro1, K::Intro2, K::IntroTapar}},
        {" ", {K::Espacio}},
        {"@", {K::Key2}},
        {"~", {}},
        {"à", {}},
        {"\x10", {K::MayIzq, K::MayDer}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lit(static_cast<unsigned char>(cp(c.c).at(0))), c.keys) << c.c;
    }
}

TEST(ChildrenKeyboard, CirclesShowTheFingerOfLettersOnly) {
    struct Case {
        const char* c;
        int circle;  // -1: none
    };
    // Letters, the space and some punctuation get one of the circles 0 to 8, by finger. Accented
    // letters, digits and ! get none, which value_or turns into -1.
    const Case cases[] = {
        {"a", 0}, {"Z", 0}, {"w", 1}, {"E", 2}, {"v", 3}, {" ", 4},  {"y", 5},  {";", 6},  {"K", 6},
        {":", 7}, {"o", 7}, {"_", 8}, {"ñ", 8}, {"Ñ", 8}, {"á", -1}, {"5", -1}, {"!", -1},
    };
    for (const Case& c : cases) {
        const auto circle = childrenCircleFor(static_cast<unsigned char>(cp(c.c).at(0)));
        EXPECT_EQ(circle.value_or(-1), c.circle) << c.c;
    }
    // Each circle belongs to the finger of the guides' model that strikes its letters.
    EXPECT_EQ(childrenCircles()[*childrenCircleFor('f')].finger, Finger::LeftIndex);
    EXPECT_EQ(childrenCircles()[*childrenCircleFor('l')].finger, Finger::RightRing);
}

TEST(ChildrenKeyboard, KeysLieInsideThePanelAtAnEvenPitch) {
    std::set<KeyId> seen;
    for (const ChildrenKey& k : childrenKeyboard()) {
        // Every key is drawn once, inside the panel's width and height.
        EXPECT_TRUE(seen.insert(k.id).second) << static_cast<int>(k.id);
        EXPECT_GE(k.rect.left, 0);
        EXPECT_LE(k.rect.right(), kChildrenKeyboardWidth);
        EXPECT_LE(k.rect.bottom(), kChildrenKeyboardHeight);
    }
    const auto at = [](KeyId id) {
        for (const ChildrenKey& k : childrenKeyboard()) {
            if (k.id == id) return k;
        }
        return ChildrenKey{};
    };
    // Keys are 33 wide. The rows lie at 44, 80 and 116, 36 apart.
    EXPECT_EQ(at(KeyId::Y).rect, (GuideRect{240, 44, 33, 33}));
    EXPECT_EQ(at(KeyId::Enie).rect, (GuideRect{396, 80, 33, 33}));
    EXPECT_EQ(at(KeyId::M).rect, (GuideRect{308, 116, 33, 33}));
    EXPECT_EQ(at(KeyId::Intro2).rect.bottom(), at(KeyId::A).rect.bottom());
    EXPECT_EQ(at(KeyId::Enie).caption, cp("Ñ"));
    EXPECT_TRUE(at(KeyId::Enie).letter);
    EXPECT_EQ(at(KeyId::Key6).caption, cp("&&\r6  ¬"));
    EXPECT_FALSE(at(KeyId::Key6).letter);
    // Every key that a character can light is drawn.
    for (int c = 0; c < 256; ++c) {
        const std::set<KeyId> keys = lit(static_cast<unsigned char>(c));
        for (KeyId id : keys) EXPECT_TRUE(seen.count(id)) << c;
    }
}

}  // namespace
}  // namespace teclora

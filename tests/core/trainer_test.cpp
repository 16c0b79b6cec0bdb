/*
 * Tests the personal trainer. Pool helpers count distinct letters, size the extra copies added for
 * missed letters and build the adaptive extra text. PersonalTrainer keeps the free letters,
 * lesson, exam flag and line count, and TrainerLine draws lines through a ThemeGenerator. Error
 * counts come either as a vector indexed by alphabet position plus one, or as an ErrorTally filled
 * key by key. The line fixture seeds its generator with a fixed number, so those tests repeat.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/content/course_material.h"
#include "core/courses/trainer.h"
#include "core/courses/trainer_pool.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// The start of the tally alphabet: the space, then the small letters.
const std::string kAlphabet = cp(" asdfghjklñqwertyuiopzxcvbnm");

// One counter more than the alphabet, since errorsOn stores letter i at index i + 1.
std::vector<int> noErrors() {
    return std::vector<int>(kAlphabet.size() + 1, 0);
}

// A character missing from kAlphabet gives npos, and npos + 1 wraps to 0, so it lands in slot 0.
// The counters are taken by value and returned, so calls can nest.
std::vector<int> errorsOn(char ch, int count, std::vector<int> counters = noErrors()) {
    counters[kAlphabet.find(ch) + 1] += count;
    return counters;
}

TEST(TrainerPool, DistinctLettersIgnoreSpacesAndCaseOfAtoZ) {
    struct Case {
        const char* text;
        int distinct;
    };
    // Spaces are skipped and A–Z capitals join their small letters, while ñ and Ñ count apart and
    // punctuation counts: "a,.;" gives 4.
    const Case cases[] = {
        {"aab cd", 4}, {"aAbB", 2}, {"", 0}, {"    ", 0}, {"ñÑ", 2}, {"a,.;", 4}, {"AbCd", 4},
    };
    for (const Case& c : cases) EXPECT_EQ(trainerDistinctLetters(cp(c.text)), c.distinct) << c.text;
}

TEST(TrainerPool, ExtraCountRoundsHalvesToEven) {
    struct Case {
        int k, t;
        long long copies;
    };
    // The result is the product of the two arguments times 1.5, with halves rounded to even: 1×3
    // gives 4.5, so 4; 3×3 gives 13.5, so 14; 1×1 gives 1.5, so 2.
    const Case cases[] = {{3, 3, 14}, {1, 1, 2}, {1, 3, 4}, {1, 5, 8},
                          {2, 1, 3},  {3, 2, 9}, {0, 5, 0}, {4, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(trainerExtraCount(c.k, c.t), c.copies) << c.k << "x" << c.t;
}

TEST(TrainerPool, AdaptiveExtraFollowsTheMissedCharactersOfThePool) {
    const std::string lesson3 = cp("asdfñlkjgghheeeiii");
    // 'e' is three times in the pool and has three errors: 3×3×1.5 = 13.5, which rounds to 14
    // copies.
    EXPECT_EQ(trainerAdaptiveExtra(lesson3, kAlphabet, noErrors()), "");
    EXPECT_EQ(trainerAdaptiveExtra(lesson3, kAlphabet, errorsOn('e', 3)), std::string(14, 'e'));
    // In alphabet order, each by its weight in the pool.
    EXPECT_EQ(trainerAdaptiveExtra(lesson3, kAlphabet, errorsOn('e', 1, errorsOn('a', 2))),
              "aaa"
              "eeee");
    // A space or a letter the pool lacks adds nothing.
    EXPECT_EQ(trainerAdaptiveExtra(lesson3, kAlphabet, errorsOn(' ', 4, errorsOn('z', 2))), "");
}

TEST(TrainerPool, AdaptiveExtraOverTheWindowTally) {
    ErrorTally tally;
    // Only the three small 'e' count: the capital, Enter and the out-of-alphabet key add nothing,
    // so the result matches the vector case.
    for (int i = 0; i < 3; ++i) tally.count('e');
    tally.count('E');                               // a capital the pool lacks
    tally.count(static_cast<unsigned char>(0xB6));  // the Enter key
    tally.count(static_cast<unsigned char>(0x80));  // outside the alphabet: counter 0
    EXPECT_EQ(trainerAdaptiveExtra(cp("asdfñlkjgghheeeiii"), tally), std::string(14, 'e'));
    tally.count(static_cast<unsigned char>(0xF1));  // ñ, once in the pool: 1.5 -> 2
    // ñ comes before e in the alphabet, so its copies are placed first.
    EXPECT_EQ(trainerAdaptiveExtra(cp("asdfñlkjgghheeeiii"), tally), cp("ññ") + std::string(14, 'e'));
}

// acceptFreeLetters keeps the text even when it returns false; "aAbB" has 2 distinct letters and
// is refused, while "aab cd" has 4 and is accepted.
TEST(PersonalTrainer, FreeLettersAreKeptEvenWhenRefused) {
    PersonalTrainer trainer;
    EXPECT_EQ(trainer.freeLetters(), "");
    EXPECT_FALSE(trainer.acceptFreeLetters("aAbB"));
    EXPECT_EQ(trainer.freeLetters(), "aAbB");
    EXPECT_TRUE(trainer.acceptFreeLetters("aab cd"));
    EXPECT_EQ(trainer.freeLetters(), "aab cd");
    EXPECT_NE(trainerTooFewLettersMessage().find(cp("mínimo de 4 letras")), std::string::npos);
}

TEST(PersonalTrainer, LabelsOfTheFourKindsWithAndWithoutTheSwitch) {
    struct Case {
        int lesson;
        bool exam, corea;
        const char* explanation;
        const char* title;
    };
    // The corea switch drops "Adaptativo/a" from the title. A numbered lesson shows the
    // explanation passed in, while a numbered exam gets a fixed sentence. Lesson -1 names the
    // accepted free letters.
    const Case cases[] = {
        {3, false, false, "EXPLICA", "Lección Adaptativa nº 3"},
        {3, false, true, "EXPLICA", "Lección nº 3"},
        {11, true, false,
         "\rEstá realizando el examen de la Lección nº 11 del \"CursoTeclora Personal Trainer\"",
         "Examen Adaptativo nº 11"},
        {11, true, true,
         "\rEstá realizando el examen de la Lección nº 11 del \"CursoTeclora Personal Trainer\"",
         "Examen nº 11"},
        {-1, false, false,
         "Está realizando una lección en modo \"Personal Trainer\" utilizando las letras: qwer t",
         "Lección Adaptativa libre"},
        {-1, false, true,
         "Está realizando una lección en modo \"Personal Trainer\" utilizando las letras: qwer t",
         "Lección libre"},
        {-1, true, false,
         "Está realizando un examen en modo \"Personal Trainer\" utilizando las letras: qwer t",
         "Examen Adaptativo libre"},
        {-1, true, true,
         "Está realizando un examen en modo \"Personal Trainer\" utilizando las letras: qwer t",
         "Examen libre"},
    };
    for (const Case& c : cases) {
        PersonalTrainer trainer;
        ASSERT_TRUE(trainer.acceptFreeLetters("qwer t"));
        TrainerLabels labels;
        ASSERT_TRUE(trainer.start(c.lesson, c.exam, c.corea, "EXPLICA", labels));
        EXPECT_EQ(labels.explanation, cp(c.explanation));
        EXPECT_EQ(labels.title, cp(c.title));
        EXPECT_EQ(trainer.lesson(), c.lesson);
        EXPECT_EQ(trainer.exam(), c.exam);
    }
    PersonalTrainer trainer;
    TrainerLabels labels;
    // Lessons 12 and 0 are refused, where 3 and 11 above start.
    EXPECT_FALSE(trainer.start(12, false, false, "", labels));
    EXPECT_FALSE(trainer.start(0, false, false, "", labels));
}

TEST(PersonalTrainer, InputBoxTexts) {
    EXPECT_EQ(trainerFreeLettersBox(false).caption, cp("Lección \"Entrenador Personal\""));
    EXPECT_EQ(trainerFreeLettersBox(true).prompt,
              cp("Escriba las letras con las que desea realizar el examen:"));
}

class TrainerLines : public ::testing::Test {
  protected:
    // Declared before the generator, which is built from it; the fixed seed makes the lines
    // repeat.
    RandomGenerator random{2024};
    ThemeGenerator generator{random};
    PersonalTrainer trainer;
    TrainerLabels labels;
};

TEST_F(TrainerLines, LessonOneWithoutErrorsIsSixGroupsOfFiveFromThePool) {
    const std::string& pool = courseMaterial().trainerPool(1);
    ASSERT_EQ(pool, cp("asdfñlkj"));
    ASSERT_TRUE(trainer.start(1, false, false, courseMaterial().trainerExplanation(1), labels));
    for (bool useEnter : {false, true}) {
        for (int n = 0; n < 100; ++n) {
            const std::string line = trainer.TrainerLine(generator, pool, kAlphabet, noErrors(), useEnter);
            // Six groups of 5 letters, 5 separating spaces and one closing character: 30 + 5 + 1 =
            // 36.
            ASSERT_EQ(line.size(), 6u * 5u + 5u + 1u) << line;
            EXPECT_EQ(line.back(), useEnter ? '\xB6' : ' ');
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                // Positions 5, 11, 17, … are the spaces between groups; all other positions except
                // the last must come from the pool.
                if (i % 6 == 5)
                    EXPECT_EQ(line[i], ' ') << line;
                else
                    EXPECT_NE(pool.find(line[i]), std::string::npos) << line;
            }
        }
    }
}

TEST_F(TrainerLines, MissedLetterGainsWeightInTheFollowingLines) {
    const std::string& pool = courseMaterial().trainerPool(3);
    ASSERT_EQ(pool, cp("asdfñlkjgghheeeiii"));
    ASSERT_TRUE(trainer.start(3, false, false, "", labels));
    auto shareOfE = [&](const std::vector<int>& counters) {
        int e = 0, letters = 0;
        for (int n = 0; n < 200; ++n) {
            for (char c : trainer.TrainerLine(generator, pool, kAlphabet, counters, false)) {
                if (c == ' ') continue;
                ++letters;
                if (c == 'e') ++e;
            }
        }
        return static_cast<double>(e) / letters;
    };
    // With no errors, 'e' keeps its pool share of 3 of 18; three errors add 14 copies: (3 + 14) /
    // (18 + 14) = 17/32.
    EXPECT_NEAR(shareOfE(noErrors()), 3.0 / 18.0, 0.03);
    EXPECT_NEAR(shareOfE(errorsOn('e', 3)), 17.0 / 32.0, 0.03);  // 14 more e

    ErrorTally tally;
    for (int i = 0; i < 3; ++i) tally.count('e');
    int e = 0;
    for (int n = 0; n < 200; ++n)
        for (char c : trainer.TrainerLine(generator, pool, tally, true)) e += c == 'e';
    // The ErrorTally overload with Enter on: each line holds 30 letters, and its closing character
    // is Enter, not 'e'.
    EXPECT_NEAR(e / (200.0 * 30), 17.0 / 32.0, 0.03);
}

TEST_F(TrainerLines, FreeLettersAreThePoolAsTyped) {
    ASSERT_TRUE(trainer.acceptFreeLetters("qwer"));
    ASSERT_TRUE(trainer.start(kTrainerFreeLetters, true, false, "", labels));
    // In free-letters mode basePool ignores its argument and returns the accepted letters, so the
    // errors on 'a' add nothing.
    EXPECT_EQ(trainer.basePool("asdf"), "qwer");
    const std::string line = trainer.TrainerLine(generator, "asdf", kAlphabet, errorsOn('a', 5), false);
    for (char c : line) EXPECT_NE(std::string("qwer ").find(c), std::string::npos) << line;
}

TEST(PersonalTrainer, LineCountFromTheCurrentLineUpTo1000) {
    PersonalTrainer trainer;
    EXPECT_EQ(trainer.lineCount(), 15);
    EXPECT_TRUE(trainer.lineDue(15));
    EXPECT_FALSE(trainer.lineDue(16));
    struct Case {
        int count, currentLine;
        bool accepted;
    };
    const Case cases[] = {{20, 3, true},    {3, 3, true},  {2, 3, false}, {1000, 1, true},
                          {1001, 1, false}, {0, 0, false}, {-4, 0, false}};
    for (const Case& c : cases) {
        PersonalTrainer t;
        EXPECT_EQ(t.setLineCount(c.count, c.currentLine), c.accepted) << c.count << " at " << c.currentLine;
        EXPECT_EQ(t.lineCount(), c.accepted ? c.count : 15);
    }
}

}  // namespace
}  // namespace teclora

/*
 * Tests the theme generator: how typed text splits into letter sets, the problems reported before
 * generating, and the random words and lines drawn from those sets under the consonant-vowel,
 * sequence and capital options. It also covers saving a theme as CR LF text, the number boxes, the
 * exam built from a theme, and where the window goes when it grows. The word tests share one
 * RandomGenerator seeded in the fixture and given to the ThemeGenerator, so their draws repeat
 * from run to run. Many checks loop hundreds of times to cover a wide spread of random draws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/content/generator_exam.h"
#include "core/content/generator_inputs.h"
#include "core/content/generator_layout.h"
#include "core/content/generator_letters.h"
#include "core/content/generator_save.h"
#include "core/content/generator_theme.h"
#include "core/foundation/cp1252.h"
#include "file_size_limit.h"
#include "temp_folder.h"

namespace teclora {
namespace {

// Splits on any run of whitespace, so doubled or edge spaces vanish here and must be checked on
// the raw line instead.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream in(line);
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

// Only the ten ASCII vowels count; ñ and every other CP1252 byte read as non-vowels, which the
// alternation checks below rely on.
bool isVowelChar(char c) {
    return std::string("aeiouAEIOU").find(c) != std::string::npos;
}

TEST(GeneratorLetters, SetsKeepOrderRepeatsAndTypedCase) {
    // Spaces are dropped from letters while everything else, repeats included, keeps its typed
    // order; vowels and consonants hold only ASCII letters with their typed case, so "AEA" is A,
    // E, A in turn.
    const GeneratorLetters sets = deriveGeneratorLetters(cp("Ab ñE1 bA,"));
    EXPECT_EQ(sets.letters, cp("AbñE1bA,"));
    EXPECT_EQ(sets.vowels, "AEA");
    EXPECT_EQ(sets.consonants, "bb");  // ñ, digits and signs are neither
}

TEST(GeneratorLetters, ProblemsBeforeGenerating) {
    struct Case {
        const char* typed;
        bool cv;
        std::vector<Txt> expected;
    };
    // Blank input reports only the empty-text problem, even with consonant-vowel on; the vowel and
    // consonant problems need the box ticked, and "ñ1" yields both, vowel first.
    const Case cases[] = {
        {"", false, {Txt::GeneratorTextEmpty}},
        {"   ", true, {Txt::GeneratorTextEmpty}},
        {"aeiou", false, {}},
        {"aeiou", true, {Txt::GeneratorNeedConsonant}},
        {"pst", true, {Txt::GeneratorNeedVowel}},
        {"ñ1", true, {Txt::GeneratorNeedVowel, Txt::GeneratorNeedConsonant}},
        {"pstaeo", true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(generatorProblems(cp(c.typed), c.cv), c.expected) << c.typed;
}

class GeneratorWords : public ::testing::Test {
  protected:
    // Declared before generator so it is built first; the generator is constructed from it, and
    // each word test starts from seed 1234.
    RandomGenerator random{1234};
    ThemeGenerator generator{random};
};

TEST_F(GeneratorWords, PlainWordsUseEveryLetterButTheSpace) {
    // Eight letters remain once the space is dropped.
    const std::string typed = cp("asdf jklñ");
    generator.setLetters(typed);
    const std::string letters = generator.sets().letters;
    std::set<char> used;
    // 200 lines of 10 three-letter words give 6000 draws, plenty for each of the eight letters to
    // turn up.
    for (int run = 0; run < 200; ++run) {
        const std::string line = generator.GenerarLinea(letters, false, 3, 10, "");
        const auto ws = words(line);
        ASSERT_EQ(ws.size(), 10u);
        // words() would hide a doubled or edge space, so the raw line is checked directly.
        EXPECT_EQ(line.find("  "), std::string::npos);
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        for (const std::string& w : ws) {
            ASSERT_EQ(w.size(), 3u) << line;
            for (char c : w) {
                EXPECT_NE(letters.find(c), std::string::npos);
                used.insert(c);
            }
        }
    }
    // All eight letters, ñ included, must have been drawn at least once.
    EXPECT_EQ(used.size(), 8u);
}

TEST_F(GeneratorWords, ConsonantVowelAlternationForEvenAndOddLengths) {
    generator.options.consonantVowel = true;
    generator.setLetters("pstaeo");
    // Even positions must be consonants and odd ones vowels: length 1 gives a lone consonant,
    // length 4 gives consonant, vowel, consonant, vowel.
    for (int length : {1, 2, 3, 4, 5, 6}) {
        for (int run = 0; run < 300; ++run) {
            const std::string w = generator.GenerarPalabra("ignored", false, length, "");
            ASSERT_EQ(static_cast<int>(w.size()), length);
            for (int i = 0; i < length; ++i)
                EXPECT_EQ(isVowelChar(w[i]), i % 2 == 1) << "length " << length << ": " << w;
        }
    }
}

TEST_F(GeneratorWords, ConsonantVowelFallsBackToLettersWhenASetIsEmpty) {
    generator.options.consonantVowel = true;
    generator.setLetters("aeiou");  // no consonants: the box ticked anyway
    // With the consonant set empty, the consonant positions draw from the letters passed in, here
    // "xyz", while positions 1 and 3 still take vowels.
    const std::string w = generator.GenerarPalabra("xyz", false, 4, "");
    ASSERT_EQ(w.size(), 4u);
    EXPECT_TRUE(isVowelChar(w[1]) && isVowelChar(w[3]));
    EXPECT_NE(std::string("xyz").find(w[0]), std::string::npos);
}

TEST_F(GeneratorWords, SequenceIsInsertedAfterOneToLengthCharacters) {
    std::set<std::size_t> starts;
    for (int run = 0; run < 300; ++run) {
        // Two characters added to a three-letter word make five; the sequence starts at 1 to 3, so
        // it never leads the word but may end it.
        const std::string w = generator.GenerarPalabra("abc", true, 3, "ll");
        ASSERT_EQ(w.size(), 5u);
        // find returns the first match, and the letters abc hold no l, so this is where the
        // sequence went.
        const std::size_t at = w.find("ll");
        ASSERT_NE(at, std::string::npos) << w;
        EXPECT_GE(at, 1u);
        EXPECT_LE(at, 3u);
        starts.insert(at);
    }
    // All three start positions must turn up within 300 words.
    EXPECT_EQ(starts, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(GeneratorWords, CapitalRules) {
    const std::string letters = cp("abcñ");
    generator.options.firstCapital = true;
    // With only firstCapital on, the first letter is raised and the rest stay exactly as drawn
    // from the set.
    for (int run = 0; run < 200; ++run) {
        const std::string w = generator.GenerarPalabra(letters, false, 4, "");
        const auto first = static_cast<unsigned char>(w[0]);
        // a to z only: ñ keeps its small form
        EXPECT_TRUE((first >= 'A' && first <= 'C') || first == 0xF1) << w;
        for (std::size_t i = 1; i < w.size(); ++i) EXPECT_NE(letters.find(w[i]), std::string::npos);
    }

    generator.options.firstCapital = false;
    // firstCapital is cleared first, so only mixedCapitals can raise letters here.
    generator.options.mixedCapitals = true;
    int capitals = 0, total = 0;
    for (int run = 0; run < 2000; ++run) {
        for (char c : generator.GenerarPalabra("abc", false, 5, "")) {
            ++total;
            if (c >= 'A' && c <= 'C')
                ++capitals;
            else
                EXPECT_TRUE(c >= 'a' && c <= 'c');
        }
    }
    const double share = static_cast<double>(capitals) / total;
    // 2000 words of five letters are 10000 letters, so about 2222 capitals are expected, and
    // roughly 2022 to 2422 pass.
    EXPECT_NEAR(share, 2.0 / 9.0, 0.02);
}

TEST_F(GeneratorWords, ThemeHasTheAskedLinesAndIsReproducibleWithASeed) {
    // Reseeding the fixture's random with 99 before each call must reproduce the same 20 lines.
    random.seed(99);
    // Six-letter words, ten to a line, twenty lines, no sequence.
    const auto theme = generator.GenerarTema("qwerty", false, 6, 10, 20, "");
    ASSERT_EQ(theme.size(), 20u);
    for (const auto& line : theme) EXPECT_EQ(words(line).size(), 10u);
    random.seed(99);
    EXPECT_EQ(generator.GenerarTema("qwerty", false, 6, 10, 20, ""), theme);
}

TEST(GeneratorSave, ExtensionBecomesTxt) {
    struct Case {
        const char* chosen;
        const char* expected;
    };
    // Any extension chosen is replaced by .txt, including a capitalised one; a dot inside a folder
    // name such as v1.2 is not an extension, and only the last extension of a.b goes.
    const Case cases[] = {
        {"tema.doc", "tema.txt"}, {"tema", "tema.txt"},
        {"tema.txt", "tema.txt"}, {"/home/u/v1.2/tema", "/home/u/v1.2/tema.txt"},
        {"a.b.TXT", "a.b.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(generatorSavePath(c.chosen), c.expected);
}

TEST(GeneratorSave, WritesCp1252LinesEndedByCrLf) {
    // A fixed folder under the system temp directory, removed at the end.
    const auto dir = std::filesystem::temp_directory_path() / "teclora_generator_save";
    std::filesystem::create_directories(dir);
    std::string written;
    // The third argument receives the path actually written, the .txt one; the chosen .doc name is
    // never created.
    ASSERT_TRUE(saveGeneratedTheme((dir / "tema.doc").string(), {cp("año uno"), "", "dos"}, &written));
    EXPECT_EQ(written, (dir / "tema.txt").string());
    EXPECT_FALSE(std::filesystem::exists(dir / "tema.doc"));
    std::ifstream in(written, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Every line, the empty one and the last included, ends in CR LF, and ñ is written as its
    // single CP1252 byte.
    EXPECT_EQ(bytes, "a\xF1o uno\r\n\r\ndos\r\n");
    // A missing parent folder makes the save fail; the written-path argument may be left off.
    EXPECT_FALSE(saveGeneratedTheme((dir / "missing" / "x").string(), {"a"}));
    std::filesystem::remove_all(dir);
}

TEST(GeneratorSave, AFailedSaveKeepsTheOldFile) {
    TempFolder dir;
    const std::string old = dir.write("tema.txt", "old lines\r\n");
    {
        // 1000 lines of 60 bytes plus CR LF are 62000 bytes, far over the 4096 allowed while this
        // object lives, so the save must fail; the braces end it before the reads below.
        const FileSizeLimit full(4096);
        EXPECT_FALSE(saveGeneratedTheme(old, std::vector<std::string>(1000, std::string(60, 'x'))));
    }
    EXPECT_EQ(TempFolder::read(old), "old lines\r\n");
    // Exactly one entry remains: the failed save leaves no partial or extra file beside the old
    // one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.root()), {}), 1);
}

}  // namespace
}  // namespace teclora

namespace teclora {
namespace {

TEST(GeneratorInputs, KeysAndValuesOfTheNumberBoxes) {
    // Only digits and Backspace may be typed into the number boxes.
    for (char key : {'0', '5', '9', '\b'}) EXPECT_TRUE(generatorNumberKeyAccepted(key));
    for (char key : {'a', '-', ' ', '\r'}) EXPECT_FALSE(generatorNumberKeyAccepted(key));

    struct Case {
        GeneratorNumber number;
        const char* text;
        const char* onExit;
        int value;
    };
    // On leaving a box the text is clamped: Lines keeps at most 30, Letters at most 10, and 0
    // rises to 1. An empty box shows its default on exit (10 lines, 5 letters) yet reads as 1,
    // leading zeros go, and a number too long for int ends as 20 words.
    const Case cases[] = {
        {GeneratorNumber::Lines, "0", "1", 1},    {GeneratorNumber::Lines, "", "10", 1},
        {GeneratorNumber::Lines, "99", "30", 30}, {GeneratorNumber::Lines, "007", "7", 7},
        {GeneratorNumber::Letters, "", "5", 1},   {GeneratorNumber::Letters, "11", "10", 10},
        {GeneratorNumber::Words, "20", "20", 20}, {GeneratorNumber::Words, "99999999999", "20", 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(generatorNumberOnExit(c.number, c.text), c.onExit) << c.text;
        EXPECT_EQ(generatorNumberValue(c.number, c.text), c.value) << c.text;
    }
}

TEST(GeneratedExam, PreparedLinesExplanationAndLabel) {
    const LessonStart start = generatedExamStart({cp("  asdf jklñ "), "", "fdsa"}, "asdf jkl", true, 0);
    EXPECT_TRUE(start.examMode);
    EXPECT_EQ(start.rawLines.size(), 3u);
    // Working lines are trimmed, the empty one is dropped and each keeps a "\xB6" byte at its end,
    // while rawLines keeps all three lines as given.
    EXPECT_EQ(start.workingLines, (std::vector<std::string>{cp("asdf jklñ") + "\xB6", "fdsa\xB6"}));
    EXPECT_EQ(start.explanation,
              cp("\rEstá realizando el examen generado con las letras: asdf jkl\r\n"
                 "Debe procurar que la nota final de los exámenes sea superior a 75 puntos.\r\n"
                 "Durante la realización de los exámenes, no se producirán interrupciones de la escritura al "
                 "cometer errores"));
    EXPECT_EQ(start.label, "Examen generado");
    // With false and 1 in place of true and 0, the label becomes the English one.
    EXPECT_EQ(generatedExamStart({"a"}, "a", false, 1).label, "Generated Exam");
}

}  // namespace
}  // namespace teclora

namespace teclora {
namespace {

TEST(GeneratorLayout, GrowingMovesUpOnlyWhenTheBottomLeavesTheScreen) {
    struct Case {
        int top, outer, availableTop, availableBottom, expected;
    };
    // Top plus outer height is weighed against availableBottom: 100 + 430 = 530 fits; 650 + 430 =
    // 1080 overflows 1024, so the top goes up 100 to 550; 900 moved up 100 still ends at 1230, so
    // the window is pinned to 1024 − 430 = 594; when 430 exceeds the 370-pixel screen, the top is
    // held at availableTop, 30.
    const Case cases[] = {
        {100, 430, 0, 1024, 100},  // fits
        {650, 430, 0, 1024, 550},  // moved up by half the input area
        {900, 430, 0, 1024, 594},  // still below after the move: kept on the screen
        {20, 430, 30, 400, 30},    // a screen smaller than the window: its top stays visible
    };
    for (const auto& c : cases) {
        EXPECT_EQ(generatorTopAfterGrowing(c.top, c.outer, c.availableTop, c.availableBottom), c.expected)
            << c.top;
    }
    // Both heights are checked as fixed values, so changing either shows up here.
    EXPECT_EQ(kGeneratorCollapsedHeight, 144);
    EXPECT_EQ(kGeneratorExpandedHeight, 402);
}

}  // namespace
}  // namespace teclora

namespace teclora {
namespace {

TEST(GeneratorSave, AnOtherFileThanTheOneConfirmedIsNotReplacedSilently) {
    const auto dir = std::filesystem::temp_directory_path() / "teclora_generator_replace";
    std::filesystem::create_directories(dir);
    const std::string doc = (dir / "tema.doc").string();
    // The result is true only when the .txt path derived from the chosen name differs from it and
    // already exists on disk.
    EXPECT_FALSE(generatorSaveReplacesUnconfirmed(doc));  // tema.txt does not exist yet
    std::ofstream((dir / "tema.txt").string()) << "mine";
    EXPECT_TRUE(generatorSaveReplacesUnconfirmed(doc));
    // The dialog itself asked about tema.txt.
    EXPECT_FALSE(generatorSaveReplacesUnconfirmed((dir / "tema.txt").string()));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace teclora

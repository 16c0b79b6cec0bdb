// Mechanical checks of the built-in course material: counts, headings, the typing alphabet, the
// taught-keys-only rule of every drill lesson, text lengths and the Personal Trainer pools.
// Each test lists every fault it finds, naming the data file and the record.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/content/course_material.h"
#include "core/content/material_parser.h"
#include "core/content/prepare_lines.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// Shorthand for the built-in material that every ContentMaterial test inspects. Each test collects
// all the faults it finds instead of stopping at the first.
const CourseMaterial& M() {
    return courseMaterial();
}

// Formats a fault list for a failure message: each entry is indented by two spaces and ends with a
// newline, so the whole list prints after the expectation that failed.
std::string join(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += "  " + f + "\n";
    return all;
}

// ---------------------------------------------------------------------------------------------
// Character sets (CP1252)

std::set<unsigned char> charsOf(const std::string& utf8) {
    // Converts the UTF-8 literal to CP1252 with cp() and collects the distinct bytes. A two-byte
    // UTF-8 letter such as ñ becomes one single-byte member, so membership tests can run on the
    // raw bytes of the material.
    std::set<unsigned char> s;
    for (char c : cp(utf8)) s.insert(static_cast<unsigned char>(c));
    return s;
}

// The character groups below are UTF-8 literals. They are compared with the material only after
// charsOf turns them into CP1252 byte sets.
const std::string kLowerEs = "abcdefghijklmnopqrstuvwxyzñ";
const std::string kAccentsEs = "áéíóú";
const std::string kCapitalsEs = "ABCDEFGHIJKLMNOPQRSTUVWXYZÑÁÉÍÓÚ";
const std::string kCapitalsEn = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kDigits = "0123456789";
// There is no '@' here, so any drill, prose or exam text that contains it fails checkTyped. Only
// the special-symbols practice is expected to contain '@'.
const std::string kSymbols = ",;.:-_{}[]+*!\"#·$%&/()=?¿¡\\ºª";
// The full Spanish typing alphabet used for prose and exams: space, letters with ñ and accents in
// both cases, digits and symbols. It has no TAB, so checkTyped reports any TAB as a character that
// is not allowed.
const std::string kAlphabet = " " + kLowerEs + kAccentsEs + kCapitalsEs + kDigits + kSymbols;
// The English alphabet has the same digits and symbols as the Spanish one but no ñ and no accented
// letters.
const std::string kAlphabetEn = " abcdefghijklmnopqrstuvwxyz" + kCapitalsEn + kDigits + kSymbols;

// Allowed characters of each lesson: the running union of the keys each lesson adds.
std::vector<std::set<unsigned char>> cumulative(const std::vector<std::string>& added,
                                                const std::string& base) {
    std::vector<std::set<unsigned char>> out;
    // The set starts from the base, a space or nothing for the keypad, so the base is allowed from
    // lesson 1 on.
    std::set<unsigned char> allowed = charsOf(base);
    for (const auto& keys : added) {
        for (auto c : charsOf(keys)) allowed.insert(c);
        // A snapshot is taken after each lesson, so entry k is what lesson k+1 may use, and an
        // empty entry repeats the previous set for a review lesson. With kSet1, lesson 1 allows
        // {4,5}, lesson 2 adds 6 and lesson 3 adds 0.
        out.push_back(allowed);
    }
    return out;
}

// Digits plus symbols. In set 0 they come in the last lesson, and in set 3 in lesson 19.
const std::string kEveryOtherSymbol = kDigits + kSymbols;

// Set 0, Spanish: 1 asdfjklñ, 2 gh, 4 ei, 6 ru, 8 qop, 10 cmn, 12 tvb, 14 zy, 16 wx, 19 accents,
// comma, point and capitals, 20 the rest; the other lessons review.
const std::vector<std::string> kSet0Es = {"asdfjklñ",
                                          "gh",
                                          "",
                                          "ei",
                                          "",
                                          "ru",
                                          "",
                                          "qop",
                                          "",
                                          "cmn",
                                          "",
                                          "tvb",
                                          "",
                                          "zy",
                                          "",
                                          "wx",
                                          "",
                                          "",
                                          kAccentsEs + ",." + kCapitalsEs,
                                          kEveryOtherSymbol};
// Same order as the Spanish table, with ';' in place of ñ on the home row. Lesson 19 adds the
// comma, the point and the capitals, without accents.
const std::vector<std::string> kSet0En = {"asdfjkl;",
                                          "gh",
                                          "",
                                          "ei",
                                          "",
                                          "ru",
                                          "",
                                          "qop",
                                          "",
                                          "cmn",
                                          "",
                                          "tvb",
                                          "",
                                          "zy",
                                          "",
                                          "wx",
                                          "",
                                          "",
                                          ",." + kCapitalsEn,
                                          kEveryOtherSymbol};
// Set 1: keypad keys, no space.
const std::vector<std::string> kSet1 = {"45", "6", "0", "1", "2", "3", "7", "8", "9", ".",
                                        "+",  "-", "/", "*", "",  "",  "",  "",  "",  ""};
// Set 2 teaches by rows: the home row, then the top row in lessons 4-5 and the bottom row with
// '-', '.' and ',' in lessons 7-8. Digits come in lesson 10 and accents with capitals in lesson
// 11. Lesson 12 opens the whole alphabet, and the empty entries after it keep it.
const std::vector<std::string> kSet2 = {
    "asdfjklñ", "gh", "", "qwerpoiu", "ty", "", "zxcv-.,m", "bn", "", kDigits, kAccentsEs + kCapitalsEs,
    kAlphabet,  "",   "", "",         "",   "", "",         "",   ""};
// Set 3 mostly adds two keys per lesson. The empty entries (lessons 6, 8, 10, 12, 16 and 17) only
// review. Lesson 18 adds accents, comma, point and capitals, and lesson 19 adds digits and
// symbols.
const std::vector<std::string> kSet3 = {"asdfjklñ",
                                        "gh",
                                        "eo",
                                        "ni",
                                        "rc",
                                        "",
                                        "tu",
                                        "",
                                        "pm",
                                        "",
                                        "bv",
                                        "",
                                        "yq",
                                        "zx",
                                        "w",
                                        "",
                                        "",
                                        kAccentsEs + ",." + kCapitalsEs,
                                        kEveryOtherSymbol,
                                        ""};

// Where a record of a set comes from, for messages.
std::string practiceFile(int set, int language, int lesson) {
    // Only set 0 depends on the language. Set 3 lesson 20 and set 4 are split across two files:
    // set 4 lessons 1-10 name set4_a.txt and lessons 11-20 name set4_b.txt. Any set above 3 takes
    // the set-4 branch.
    switch (set) {
        case 0:
            return language == 0 ? "set0_es.txt" : "set0_en.txt";
        case 1:
            return "set1.txt";
        case 2:
            return "set2.txt";
        case 3:
            return lesson == 20 ? "set3_review.txt" : "set3.txt";
        default:
            return lesson <= 10 ? "set4_a.txt" : "set4_b.txt";
    }
}

// Names a byte for a fault message. Space and TAB are named, other control bytes are given by
// their decimal value, and anything else is converted back from its single CP1252 byte to UTF-8
// and quoted so the message prints readably.
std::string describeChar(unsigned char c) {
    if (c == ' ') return "space";
    if (c == '\t') return "TAB";
    if (c < 0x20) return "control " + std::to_string(c);
    return "\"" + cp1252ToUtf8(std::string(1, static_cast<char>(c))) + "\"";
}

// Reports every line of `text` with a character outside `allowed`, a trailing space or a TAB.
void checkTyped(const std::string& what, const std::string& text, const std::set<unsigned char>& allowed,
                std::vector<std::string>& faults) {
    // Line numbers in messages are 1-based positions within the record's text, not within the data
    // file.
    const auto lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A set holds the offending bytes, so each is listed once per line, in byte order, however
        // often it occurs.
        std::set<unsigned char> bad;
        for (char ch : line) {
            const auto c = static_cast<unsigned char>(ch);
            if (!allowed.count(c)) bad.insert(c);
        }
        if (!bad.empty()) {
            std::string list;
            for (auto c : bad) list += (list.empty() ? "" : ", ") + describeChar(c);
            faults.push_back(what + " line " + std::to_string(i + 1) + ": not allowed here: " + list + "  [" +
                             cp1252ToUtf8(line) + "]");
        }
        // A trailing space is reported on its own even though the space itself is allowed.
        if (!line.empty() && line.back() == ' ')
            faults.push_back(what + " line " + std::to_string(i + 1) + ": trailing space");
    }
}

// Sums the lengths of the lines that splitLines returns. The length limits below therefore count
// the characters on the lines and not the separators between them.
size_t contentLength(const std::string& text) {
    size_t n = 0;
    for (const auto& line : splitLines(text)) n += line.size();
    return n;
}

// Returns a record's first line as UTF-8 so it can be compared with the UTF-8 literals of the
// expected headings.
std::string firstLine(const std::string& text) {
    const auto lines = splitLines(text);
    return lines.empty() ? std::string() : cp1252ToUtf8(lines.front());
}

// ---------------------------------------------------------------------------------------------

TEST(ContentMaterial, ParsesWithoutFaults) {
    // CourseMaterial collects its own parse and assembly problems, and all of them are printed at
    // once.
    EXPECT_TRUE(M().problems().empty()) << "faults in data/content:\n" << join(M().problems());
    std::set<std::string> names;
    // Checks the embedded file list by name, so a file left out of the build is reported even when
    // every file that is present parses.
    for (const auto& f : embeddedMaterialFiles()) names.insert(std::string(f.name));
    for (const char* expected :
         {"set0_es.txt", "set0_en.txt", "set1.txt", "set2.txt", "set3.txt", "set3_review.txt", "set4_a.txt",
          "set4_b.txt", "exams_a.txt", "exams_b.txt", "special_symbols.txt", "trainer.txt"}) {
        EXPECT_TRUE(names.count(expected)) << "missing data file " << expected;
    }
}

TEST(ContentMaterial, EverySetHasTwentyLessonsInBothLanguages) {
    std::vector<std::string> faults;
    // Every set and both languages must fill exactly the first 20 of the kLessonSlots slots.
    for (int set = 0; set < kLessonSetCount; ++set) {
        for (int lang = 0; lang < 2; ++lang) {
            const LessonSetTables& t = M().lessonSet(set, lang);
            for (int k = 0; k < kLessonSlots; ++k) {
                const bool expectFilled = k < 20;
                const std::string where = "set " + std::to_string(set) + " language " + std::to_string(lang) +
                                          " lesson " + std::to_string(k + 1);
                // empty() == expectFilled is true only when a slot disagrees with its expectation:
                // empty below 20, or filled from 20 on.
                if (t.practice[k].empty() == expectFilled)
                    faults.push_back(where + ": practice text " + (expectFilled ? "missing" : "unexpected"));
                if (t.explanation[k].empty() == expectFilled)
                    faults.push_back(where + ": explanation " + (expectFilled ? "missing" : "unexpected"));
            }
            EXPECT_EQ(LessonCount(t), 20) << "set " << set << " language " << lang;
        }
    }
    EXPECT_TRUE(faults.empty()) << join(faults);
}

TEST(ContentMaterial, SharedTextsFollowTheDistributionTable) {
    // English set 0 has drills of its own; sets 1-4 type the Spanish texts; set 1 explains in each
    // language, sets 2-4 explain in Spanish for both.
    EXPECT_NE(M().lessonSet(0, 1).practice[0], M().lessonSet(0, 0).practice[0]);
    EXPECT_NE(M().lessonSet(1, 1).explanation[0], M().lessonSet(1, 0).explanation[0]);
    for (int set = 1; set < kLessonSetCount; ++set) {
        // The practice tables are compared whole, so a single differing lesson fails the set.
        EXPECT_EQ(M().lessonSet(set, 1).practice, M().lessonSet(set, 0).practice) << "set " << set;
        if (set >= 2)
            EXPECT_EQ(M().lessonSet(set, 1).explanation, M().lessonSet(set, 0).explanation) << "set " << set;
    }
}

TEST(ContentMaterial, ExplanationsStartWithTheirHeadings) {
    std::vector<std::string> faults;
    // Only the first line of an explanation is compared here. Whether any text follows the heading
    // is checked by the loop at the end.
    const auto expect = [&](const std::string& file, int lesson, const std::string& text,
                            const std::string& heading) {
        if (firstLine(text) != heading)
            faults.push_back(file + " explanation " + std::to_string(lesson) + ": heading is \"" +
                             firstLine(text) + "\", expected \"" + heading + "\"");
    };
    // Expected headings of set 0 in Spanish, one per lesson. Their new keys match the kSet0Es
    // table.
    const std::array<const char*, 20> es0 = {"Lección 1: \"ASDF\" \"JKLÑ\"",
                                             "Lección 2: \"G\", \"H\"",
                                             "Lección 3: Repaso de la lección 2",
                                             "Lección 4: \"E\", \"I\"",
                                             "Lección 5: Repaso de la lección 4",
                                             "Lección 6: \"R\", \"U\"",
                                             "Lección 7: Repaso de la lección 6",
                                             "Lección 8: \"Q\", \"O\", \"P\"",
                                             "Lección 9: Repaso de la lección 8",
                                             "Lección 10: \"C\", \"M\", \"N\"",
                                             "Lección 11: Repaso de la lección 10",
                                             "Lección 12: \"T\", \"V\", \"B\"",
                                             "Lección 13: Repaso de la lección 12",
                                             "Lección 14: \"Z\", \"Y\"",
                                             "Lección 15: Repaso de la lección 14",
                                             "Lección 16: \"W\", \"X\"",
                                             "Lección 17: Texto normal",
                                             "Lección 18: El alfabeto",
                                             "Lección 19: El acento, la coma, el punto y las mayúsculas",
                                             "Lección 20: Los números y los símbolos especiales"};
    const std::array<const char*, 20> en0 = {"Lesson 1: \"ASDF\" \"JKL;\"",
                                             "Lesson 2: \"G\", \"H\"",
                                             "Lesson 3: Review of lesson 2",
                                             "Lesson 4: \"E\", \"I\"",
                                             "Lesson 5: Review of lesson 4",
                                             "Lesson 6: \"R\", \"U\"",
                                             "Lesson 7: Review of lesson 6",
                                             "Lesson 8: \"Q\", \"O\", \"P\"",
                                             "Lesson 9: Review of lesson 8",
                                             "Lesson 10: \"C\", \"M\", \"N\"",
                                             "Lesson 11: Review of lesson 10",
                                             "Lesson 12: \"T\", \"V\", \"B\"",
                                             "Lesson 13: Review of lesson 12",
                                             "Lesson 14: \"Z\", \"Y\"",
                                             "Lesson 15: Review of lesson 14",
                                             "Lesson 16: \"W\", \"X\"",
                                             "Lesson 17: Plain text",
                                             "Lesson 18: The alphabet",
                                             "Lesson 19: The comma, the point and the capital letters",
                                             "Lesson 20: Numbers and special symbols"};
    // Only the first eleven lessons of set 2 have headings. Lessons 12-20 are prose, and their
    // explanation must be one fixed line.
    const std::array<const char*, 11> es2 = {"Lección 1: \"ASDF\" \"JKLÑ\"",
                                             "Lección 2: \"G\", \"H\"",
                                             "Lección 3: Repaso de las lecciones 1 y 2",
                                             "Lección 4: \"QWER POIU\"",
                                             "Lección 5: \"T\", \"Y\"",
                                             "Lección 6: Repaso de las lecciones 4 y 5",
                                             "Lección 7: \"ZXCV -.,M\"",
                                             "Lección 8: \"B\", \"N\"",
                                             "Lección 9: \"ZXCVB -.,MN\"",
                                             "Lección 10: El alfabeto y los números",
                                             "Lección 11: El acento y las mayúsculas"};
    // Expected set 3 headings. Lesson 20 is the long review text kept in set3_review.txt.
    const std::array<const char*, 20> es3 = {"Lección 1: \"ASDF\" \"JKLÑ\"",
                                             "Lección 2: \"G\", \"H\"",
                                             "Lección 3: \"E\", \"O\"",
                                             "Lección 4: \"N\", \"I\"",
                                             "Lección 5: \"R\", \"C\"",
                                             "Lección 6: Repaso",
                                             "Lección 7: \"T\", \"U\"",
                                             "Lección 8: Repaso",
                                             "Lección 9: \"P\", \"M\"",
                                             "Lección 10: Repaso",
                                             "Lección 11: \"B\", \"V\"",
                                             "Lección 12: Repaso",
                                             "Lección 13: \"Y\", \"Q\"",
                                             "Lección 14: \"Z\", \"X\"",
                                             "Lección 15: \"W\"",
                                             "Lección 16: Texto normal",
                                             "Lección 17: El alfabeto",
                                             "Lección 18: El acento, la coma, el punto y las mayúsculas",
                                             "Lección 19: Los números y los símbolos especiales",
                                             "Lección 20: Repaso para practicar la velocidad y la precisión"};
    for (int n = 1; n <= 20; ++n) {
        // n is the lesson number shown in messages, and k is its slot index.
        const size_t k = static_cast<size_t>(n - 1);
        expect("set0_es.txt", n, M().lessonSet(0, 0).explanation[k], es0[k]);
        expect("set0_en.txt", n, M().lessonSet(0, 1).explanation[k], en0[k]);
        // Set 1 headings follow one pattern per language, built from the lesson number.
        expect("set1.txt", n, M().lessonSet(1, 0).explanation[k],
               "Lección " + std::to_string(n) + " (Teclado numérico).");
        expect("set1.txt (explanation_en)", n, M().lessonSet(1, 1).explanation[k],
               "Lesson " + std::to_string(n) + " (Numeric keyboard).");
        const std::string& e2 = M().lessonSet(2, 0).explanation[k];
        // For set 2 lessons 12-20 the whole explanation must equal the fixed line, not just begin
        // with it.
        if (n <= 11) {
            expect("set2.txt", n, e2, es2[k]);
        } else if (e2 != cp("Texto para practicar la precisión y la velocidad")) {
            faults.push_back("set2.txt explanation " + std::to_string(n) +
                             ": must be the single line \"Texto para "
                             "practicar la precisión y la velocidad\", is \"" +
                             cp1252ToUtf8(e2) + "\"");
        }
        expect("set3.txt", n, M().lessonSet(3, 0).explanation[k], es3[k]);
        // Every set-4 explanation is the same single line. The file named in the message follows
        // practiceFile's split at lesson 10.
        const std::string& e4 = M().lessonSet(4, 0).explanation[k];
        if (e4 != cp("Texto para practicar la velocidad y la precisión en la escritura"))
            faults.push_back(
                practiceFile(4, 0, n) + " explanation " + std::to_string(n) +
                ": must be the single line \"Texto para practicar la velocidad y la precisión en la "
                "escritura\", is \"" +
                cp1252ToUtf8(e4) + "\"");
    }
    // A lesson explanation says more than its heading (sets 0, 1, 3 and the first eleven of set 2).
    for (int set : {0, 1, 2, 3}) {
        for (int lang = 0; lang < 2; ++lang) {
            // Set 2 stops at lesson 11 and set 4 is left out because their other explanations are
            // single lines by rule.
            for (int n = 1; n <= (set == 2 ? 11 : 20); ++n) {
                // Fewer than two lines means the record holds only its heading.
                if (splitLines(M().lessonSet(set, lang).explanation[n - 1]).size() < 2)
                    faults.push_back("set " + std::to_string(set) + " language " + std::to_string(lang) +
                                     " explanation " + std::to_string(n) +
                                     ": only a heading, no explanation");
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << join(faults);
}

TEST(ContentMaterial, DrillsUseOnlyTheKeysTaughtSoFar) {
    // One row per drill table. Sets 1-3 have no English row because their English practice must
    // equal the Spanish practice, as the distribution test checks.
    struct SetCase {
        int set;
        int language;
        const std::vector<std::string>* added;
        std::string base;  // the space, except on the keypad
    };
    const std::vector<SetCase> cases = {{0, 0, &kSet0Es, " "},
                                        {0, 1, &kSet0En, " "},
                                        {1, 0, &kSet1, ""},
                                        {2, 0, &kSet2, " "},
                                        {3, 0, &kSet3, " "}};
    std::vector<std::string> faults;
    for (const auto& c : cases) {
        // allowed has one entry per lesson of the table, 20 in each case here, so the overrides of
        // entry 19 below are in range.
        auto allowed = cumulative(*c.added, c.base);
        if (c.language == 1) {
            // English lesson 20 adds the symbols and digits but still no Spanish letters.
            allowed[19] = charsOf(kAlphabetEn + ";");
        }
        if (c.set == 3) allowed[19] = charsOf(kAlphabet);  // the review text: the whole alphabet
        // Each practice text is checked against the keys its lesson may use, so a key used one
        // lesson early is reported with its file and lesson.
        for (int n = 1; n <= 20; ++n) {
            const std::string what = practiceFile(c.set, c.language, n) + " practice " + std::to_string(n);
            checkTyped(what, M().lessonSet(c.set, c.language).practice[n - 1], allowed[n - 1], faults);
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << join(faults);
}

TEST(ContentMaterial, DrillLessonsAreRealExercises) {
    // About 12 to 25 lines each; the bounds leave room for "about".
    std::vector<std::string> faults;
    // Counts the lines and the distinct lines of one practice text. The repeat rule fails when
    // fewer than half the lines are distinct: 20 lines with 9 distinct gives 18 < 20.
    const auto check = [&](int set, int lang, int n) {
        const auto lines = splitLines(M().lessonSet(set, lang).practice[n - 1]);
        std::set<std::string> distinct(lines.begin(), lines.end());
        const std::string what = practiceFile(set, lang, n) + " practice " + std::to_string(n);
        // The accepted range of 10-30 lines is wider than the stated 12-25.
        if (lines.size() < 10 || lines.size() > 30)
            faults.push_back(what + ": " + std::to_string(lines.size()) + " lines (expected about 12 to 25)");
        if (distinct.size() * 2 < lines.size())
            faults.push_back(what + ": more than half the lines are repeats");
    };
    // English set 0 is checked up to lesson 16, set 2 up to 11 and set 3 up to 19. The later
    // lessons are left out of the line and repeat rules.
    for (int n = 1; n <= 20; ++n) {
        check(0, 0, n);
        if (n <= 16) check(0, 1, n);
        check(1, 0, n);
        if (n <= 11) check(2, 0, n);
        if (n <= 19) check(3, 0, n);
    }
    EXPECT_TRUE(faults.empty()) << join(faults);
}

TEST(ContentMaterial, ProseUsesTheTypingAlphabetAndHasItsLength) {
    std::vector<std::string> faults;
    // Prose and exams may use the whole Spanish alphabet.
    const auto all = charsOf(kAlphabet);
    // Set 2 lessons 12-20 get only the alphabet check, without length bounds.
    for (int n = 12; n <= 20; ++n)
        checkTyped("set2.txt practice " + std::to_string(n), M().lessonSet(2, 0).practice[n - 1], all,
                   faults);
    for (int n = 1; n <= 20; ++n) {
        const std::string& text = M().lessonSet(4, 0).practice[n - 1];
        const std::string what = practiceFile(4, 0, n) + " practice " + std::to_string(n);
        checkTyped(what, text, all, faults);
        // Each set-4 text must hold 1,000-2,500 characters.
        const size_t len = contentLength(text);
        if (len < 1000 || len > 2500)
            faults.push_back(what + ": " + std::to_string(len) + " characters (1,000-2,500)");
    }
    // Index 19 is set 3 lesson 20, the long review text, which must hold about 10,000 characters.
    const size_t review = contentLength(M().lessonSet(3, 0).practice[19]);
    if (review < 9500 || review > 10500)
        faults.push_back("set3_review.txt practice 20: " + std::to_string(review) +
                         " characters (9,500-10,500)");
    // Exams 1-8 are reported from exams_a.txt and the rest from exams_b.txt. n is 0-based, so exam
    // 9 is n = 8.
    for (int n = 0; n < kBuiltInExamCount; ++n) {
        const std::string what =
            std::string(n < 8 ? "exams_a.txt" : "exams_b.txt") + " exam " + std::to_string(n + 1);
        checkTyped(what, M().exam(n), all, faults);
        const size_t len = contentLength(M().exam(n));
        if (len < 1200 || len > 3100)
            faults.push_back(what + ": " + std::to_string(len) + " characters (1,200-3,100)");
    }
    // exam(15) would be a sixteenth exam, which the format rejects ("record number 16 above 15"),
    // so that slot must be empty.
    EXPECT_TRUE(M().exam(15).empty());
    EXPECT_TRUE(faults.empty()) << join(faults);
}

TEST(ContentMaterial, SpecialSymbolsExercise) {
    // The explanation needs at least three lines and the practice at least five.
    EXPECT_GE(splitLines(M().specialSymbolsExplanation()).size(), 3u);
    const auto lines = splitLines(M().specialSymbolsPractice());
    EXPECT_GE(lines.size(), 5u);
    // Paths, commands and an e-mail address: the one place where "@" and the backslash are typed.
    const std::string practice = M().specialSymbolsPractice();
    EXPECT_NE(practice.find('@'), std::string::npos);
    // '\\' is the single backslash character, which, like '@', no other text may contain.
    EXPECT_NE(practice.find('\\'), std::string::npos);
}

TEST(ContentMaterial, TrainerPoolsGrowByTheTaughtKeys) {
    // Each pool is the previous one followed by the new keys, each repeated as many times as the
    // lesson number.
    const std::array<const char*, 11> newKeys = {"asdfñlkj", "gh", "ei", "ru", "ty", "vm",
                                                 "qp",       "bn", "wo", "c,", "zx."};
    // The expected pool is rebuilt lesson by lesson and compared in full with the material's pool
    // each time.
    std::string pool;
    for (int lesson = 1; lesson <= kTrainerLessonCount; ++lesson) {
        const std::string keys = cp(newKeys[static_cast<size_t>(lesson - 1)]);
        // Lesson 1's keys are taken once each, without repetition.
        if (lesson == 1) {
            pool = keys;
        } else {
            // From lesson 2 on, each new key is appended as many times as the lesson number, one
            // run per key: lesson 2 adds "gg" then "hh", and lesson 3 adds "eee" then "iii".
            for (char k : keys) pool += std::string(static_cast<size_t>(lesson), k);
        }
        // Both sides are compared in UTF-8 so that a failure prints ñ readably.
        EXPECT_EQ(cp1252ToUtf8(M().trainerPool(lesson)), cp1252ToUtf8(pool)) << "trainer.txt pool " << lesson;
        const std::string explanation = cp1252ToUtf8(M().trainerExplanation(lesson));
        EXPECT_TRUE(explanation.starts_with("Lección " + std::to_string(lesson) + "."))
            << "trainer.txt explanation " << lesson << " begins \""
            << firstLine(M().trainerExplanation(lesson)) << "\"";
        EXPECT_GE(splitLines(M().trainerExplanation(lesson)).size(), 2u)
            << "trainer.txt explanation " << lesson;
    }
    // A pinned example: "asdfñlkj" followed by "gg", "hh", "eee" and "iii".
    EXPECT_EQ(cp1252ToUtf8(M().trainerPool(3)), "asdfñlkjgghheeeiii");
    // Lessons outside 1-11 must give an empty pool rather than fail.
    EXPECT_TRUE(M().trainerPool(0).empty());
    EXPECT_TRUE(M().trainerPool(12).empty());
}

// ---------------------------------------------------------------------------------------------
// The data format itself, on small fixtures.

TEST(ContentMaterialFormat, RecordsAreTrimmedJoinedWithCrLfAndConverted) {
    // '@@ kind number' starts a record. Blank lines before and after the text are dropped, while
    // spaces inside the lines are kept.
    const auto parsed =
        parseMaterialFile("x.txt", "@@ explanation 1\n\nLección 1\r\n  dos  \n\n\n@@ practice 12\nañ\n");
    ASSERT_TRUE(parsed.errors.empty()) << join(parsed.errors);
    ASSERT_EQ(parsed.records.size(), 2u);
    EXPECT_EQ(parsed.records[0].kind, "explanation");
    // "  dos  " keeps its spaces, and the lines of a record are joined with CR LF.
    EXPECT_EQ(parsed.records[0].text, cp("Lección 1\r\n  dos  "));
    EXPECT_EQ(parsed.records[1].number, 12);
    // ñ is stored as the single CP1252 byte 0xF1, so records hold CP1252 and not UTF-8.
    EXPECT_EQ(parsed.records[1].text, std::string("a\xF1"));
}

TEST(ContentMaterialFormat, FaultsAreReportedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message
    };
    const Case cases[] = {
        {"hola\n@@ practice 1\nx\n", "x.txt:1: text before the first marker"},
        {"@@ lesson 1\nx\n", "x.txt:1: unknown record kind \"lesson\""},
        {"@@ practice 1\nx\n@@ practice 1\ny\n", "x.txt:3: duplicate record practice 1"},
        {"@@ practice one\nx\n", "malformed record number"},
        {"@@practice 1\nx\n", "malformed marker"},
        {"@@ practice 1\n\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x82\xAC \xE2\x86\x92\n", "cannot represent"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseMaterialFile("x.txt", c.text);
        ASSERT_FALSE(parsed.errors.empty()) << c.text;
        EXPECT_NE(parsed.errors.front().find(c.expected), std::string::npos) << parsed.errors.front();
    }
}

TEST(ContentMaterialFormat, FilesAreAssembledByRoleAndFaultsCollected) {
    // Five files exercise assembly: set1.txt with an explanation_en record, the same practice
    // record in both set-4 files, a kind that does not belong in set4_b.txt, an exam number over
    // the limit and an unknown file name.
    const std::array<EmbeddedFile, 5> files = {{
        {"set1.txt", "@@ practice 1\n45\n@@ explanation 1\nLección\n@@ explanation_en 1\nLesson\n"},
        {"set4_a.txt", "@@ practice 11\nuno\n"},
        {"set4_b.txt", "@@ practice 11\ndos\n@@ pool 1\nx\n"},
        {"exams_a.txt", "@@ exam 16\nx\n"},
        {"notes.txt", "@@ practice 1\nx\n"},
    }};
    // fromFiles keeps going past faults and collects them in problems(), so the valid records are
    // still assembled.
    const CourseMaterial m = CourseMaterial::fromFiles(files);
    // The set 1 practice is given once and must also appear for language 1.
    EXPECT_EQ(m.lessonSet(1, 1).practice[0], "45");
    EXPECT_EQ(m.lessonSet(1, 0).explanation[0], cp("Lección"));
    // explanation_en fills the language-1 explanation only, while the plain explanation fills
    // language 0.
    EXPECT_EQ(m.lessonSet(1, 1).explanation[0], "Lesson");
    EXPECT_EQ(m.lessonSet(4, 1).practice[10], "uno");  // the first file of the pair stands
    const std::string all = join(m.problems());
    EXPECT_NE(all.find("set4_b.txt:1: duplicate record practice 11 (already in set4_a.txt)"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("set4_b.txt:3: record kind \"pool\" does not belong"), std::string::npos) << all;
    EXPECT_NE(all.find("exams_a.txt:1: record number 16 above 15"), std::string::npos) << all;
    EXPECT_NE(all.find("notes.txt: unknown material file"), std::string::npos) << all;
    // lessonSet(5, 0) must still return a table, with empty texts.
    EXPECT_TRUE(m.lessonSet(5, 0).practice[0].empty());
}

}  // namespace
}  // namespace teclora

/*
 * Tests applyLineLimit, which builds working lines from raw lines from an answer given as a count
 * or a range, or nullopt for Cancel, together with the current line. It also tests the texts of
 * the question and of the range error message. Bad counts come back as Ignored and bad ranges as
 * RangeError, and in both cases the working lines are empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/content/line_limit.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

using Kind = LineLimitOutcome::Kind;
using Lines = std::vector<std::string>;

// Builds "l1" to "ln", so each expected line shows its raw position.
Lines numbered(int n) {
    Lines lines;
    for (int i = 1; i <= n; ++i) lines.push_back("l" + std::to_string(i));
    return lines;
}

// Blank and whitespace-only raw lines are skipped, and the count cycles over what is left: uno,
// dos, uno, dos, uno. If every line is blank there is nothing to repeat, so the answer is Ignored.
TEST(ContentLineLimit, BlankRawLinesAreNotRepeated) {
    const Lines raw{"uno", "", "  ", "dos"};
    const LineLimitOutcome out = applyLineLimit(raw, std::string("5"), 0);
    EXPECT_EQ(out.kind, Kind::Count);
    EXPECT_EQ(out.workingLines, (Lines{"uno", "dos", "uno", "dos", "uno"}));
    EXPECT_EQ(applyLineLimit({"", " "}, std::string("3"), 0).kind, Kind::Ignored);
}

TEST(ContentLineLimit, CountsAndRanges) {
    struct Case {
        const char* answer;  // nullptr: Cancel
        int currentLine;
        Kind kind;
        Lines lines;
    };
    const Lines ten = numbered(10);
    const Case cases[] = {
        {"3", 0, Kind::Count, {"l1", "l2", "l3"}},
        {" 25 ", 0, Kind::Count,
         [] {
             Lines l = numbered(10), twice = numbered(10);
             l.insert(l.end(), twice.begin(), twice.end());
             for (int i = 1; i <= 5; ++i) l.push_back("l" + std::to_string(i));
             return l;
         }()},
        {"10", 10, Kind::Count, numbered(10)},
        {"1000", 0, Kind::Count, {}},  // size checked below
        {"0", 0, Kind::Ignored, {}},
        {nullptr, 0, Kind::Ignored, {}},
        {"1001", 0, Kind::Ignored, {}},
        {"4", 5, Kind::Ignored, {}},
        {"abc", 0, Kind::Ignored, {}},
        {"5-14", 0, Kind::RangeError, {}},
        {"3-3", 0, Kind::Range, {"l3"}},
        {" 2 - 4 ", 0, Kind::Range, {"l2", "l3", "l4"}},
        {"5-10", 5, Kind::Range, {"l5", "l6", "l7", "l8", "l9", "l10"}},
        {"4-10", 5, Kind::RangeError, {}},
        {"6-5", 0, Kind::RangeError, {}},
        {"0-3", 0, Kind::RangeError, {}},
        {"x-3", 0, Kind::RangeError, {}},
        {"-", 0, Kind::RangeError, {}},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> answer =
            c.answer ? std::optional<std::string>(c.answer) : std::nullopt;
        const LineLimitOutcome out = applyLineLimit(ten, answer, c.currentLine);
        const std::string name = c.answer ? c.answer : "(cancel)";
        EXPECT_EQ(out.kind, c.kind) << name;
        // The 1000-line case is checked by size alone. Its last line is l10, because 1000 is a
        // whole number of ten-line cycles.
        if (std::string(name) == "1000") {
            ASSERT_EQ(out.workingLines.size(), 1000u);
            EXPECT_EQ(out.workingLines[999], "l10");
        } else {
            EXPECT_EQ(out.workingLines, c.lines) << name;
        }
    }
}

// With no raw lines, even a well-formed range is Ignored rather than a RangeError.
TEST(ContentLineLimit, NothingHappensWithoutRawLines) {
    EXPECT_EQ(applyLineLimit({}, std::string("1-1"), 0).kind, Kind::Ignored);
    EXPECT_EQ(applyLineLimit({}, std::string("3"), 0).kind, Kind::Ignored);
}

// The first argument selects the language (0 Spanish, 1 English). The second becomes the default
// answer as text.
TEST(ContentLineLimit, QuestionAndMessage) {
    const LineLimitQuestion es = lineLimitQuestion(0, 12);
    EXPECT_EQ(cp1252ToUtf8(es.caption), "Limitar el número de líneas de trabajo...");
    EXPECT_EQ(cp1252ToUtf8(es.prompt),
              "Escriba el número de líneas de trabajo,\r\no bien un rango de líneas (ejemplo 5-14):");
    EXPECT_EQ(es.defaultText, "12");
    EXPECT_EQ(cp1252ToUtf8(lineLimitQuestion(1, 3).caption), "Limit number of lines of work...");
    EXPECT_EQ(cp1252ToUtf8(lineRangeErrorMessage()), "Error al especificar rango de líneas");
}

}  // namespace
}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
// Every box that takes a number, and the time answer of the timed test. parseInt is checked against a
// plain reading of its rule: an optional sign and decimal digits filling the text.
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/content/generator_inputs.h"
#include "core/content/line_limit.h"
#include "core/exams/timed_test.h"
#include "core/foundation/number_parse.h"
#include "core/users/lesson_results.h"
#include "harness.h"

using namespace teclora;
using teclora::fuzz::require;

namespace {

// An independent model of parseInt's rule. "Blank" is any byte up to and including the space,
// control bytes included, and it is trimmed only when blanksAround is set.
std::optional<int> reference(std::string_view text, NumberForm form) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    if (form.blanksAround) {
        while (!text.empty() && blank(text.front())) text.remove_prefix(1);
        while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    }
    // 99 marks a non-digit. Hex letters read as 10 to 15, so the decimal check (> 9) still refuses
    // them.
    auto digitValue = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return 99;
    };
    // Hex needs the 0x prefix plus at least one digit and takes no sign. Values above 32 bits are
    // refused, and the bit pattern is reinterpreted as int, so "0xFFFFFFFF" gives -1. A bare "0x"
    // falls through to decimal and fails on the 'x'.
    if (form.hex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        unsigned long long pattern = 0;
        for (const char c : text.substr(2)) {
            if (digitValue(c) > 15) return std::nullopt;
            pattern = pattern * 16 + static_cast<unsigned>(digitValue(c));
            if (pattern > 0xFFFFFFFFull) return std::nullopt;
        }
        return static_cast<int>(static_cast<unsigned>(pattern));
    }
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    // A lone "-" or "+" has no digits and is refused.
    if (text.empty()) return std::nullopt;
    long long value = 0;
    bool beyond = false;
    for (const char c : text) {
        if (digitValue(c) > 9) return std::nullopt;
        // Accumulation stops once the value passes 2^40, far beyond int range. Long digit strings
        // then cannot overflow long long, and beyond still records that the value is too large.
        if (value < (1ll << 40)) value = value * 10 + digitValue(c);
        beyond = beyond || value >= (1ll << 40);
    }
    if (negative) value = -value;
    // Out of range gives nothing, unless saturate is set, which clamps by sign: "-99999999999"
    // gives INT_MIN. "-2147483648" is in range and parses exactly.
    if (beyond || value > INT_MAX || value < INT_MIN) {
        if (!form.saturate) return std::nullopt;
        return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(value);
}

}  // namespace

TECLORA_FUZZ_HARNESS(numbers) {
    fuzz::InputPieces pieces(input);
    const unsigned char currentLine = pieces.flags();
    const std::string text(pieces.next());

    // Every combination of the three NumberForm options is tried.
    for (int bits = 0; bits < 8; ++bits) {
        const NumberForm form{
            .blanksAround = (bits & 1) != 0, .hex = (bits & 2) != 0, .saturate = (bits & 4) != 0};
        require(parseInt(text, form) == reference(text, form), "parseInt disagrees with its rule");
    }

    // A confirmed time must fall in (0, kLongestTestSeconds]. A refusal shows its message exactly
    // when the text is not empty.
    const TestTimeAnswer time = parseTestTime(text, true);
    if (time.accepted) {
        require(time.seconds > 0 && time.seconds <= kLongestTestSeconds, "an accepted time out of range");
    } else {
        require(text.empty() == !time.showInvalidMessage, "a refused time without its message");
    }
    require(!parseTestTime(text, false).accepted, "an unconfirmed time was accepted");

    for (const GeneratorNumber box :
         {GeneratorNumber::Letters, GeneratorNumber::Words, GeneratorNumber::Lines}) {
        const GeneratorRange range = generatorRange(box);
        // Whatever was typed, the text the box keeps on exit must parse to a number within its
        // range.
        const int kept = std::stoi(generatorNumberOnExit(box, text));
        require(kept >= range.minimum && kept <= range.maximum,
                "a generator box keeps a number out of range");
        const int value = generatorNumberValue(box, text);
        require(value >= range.minimum && value <= range.maximum, "a generator box reads out of range");
    }

    const std::vector<std::string> rawLines = {"uno", "dos", "tres"};
    // currentLine % 5 runs from 0 to 4 against only three lines, so current lines past the end are
    // covered.
    const LineLimitOutcome limit = applyLineLimit(rawLines, text, currentLine % 5);
    if (limit.kind == LineLimitOutcome::Kind::Range)
        require(!limit.workingLines.empty() && limit.workingLines.size() <= rawLines.size(),
                "a bad line range");
    if (limit.kind == LineLimitOutcome::Kind::Count)
        require(!limit.workingLines.empty() && limit.workingLines.size() <= 1000, "a bad line count");

    const std::vector<std::string> reports = {"1", "3", "12"};
    // When a report is chosen, it must be one of the listed numbers.
    if (const auto chosen = chooseReport(reports, text))
        require(*chosen == 1 || *chosen == 3 || *chosen == 12, "a report that is not listed was chosen");
}

/*
 * Turns the answer to the line-limit prompt into new working lines. An answer with a dash is a
 * range a-b of the raw lines. Anything else is a count, filled by cycling through the non-blank
 * raw lines. The caller acts on the returned kind; the prompt offers the raw-line count as its
 * default.
 */
#include "core/content/line_limit.h"

#include "core/foundation/cp1252.h"
#include "core/foundation/number_parse.h"
#include "core/foundation/text_table.h"

namespace teclora {
namespace {

// The trimmed text as a whole number, 0 when it is anything else.
long long toNumber(std::string_view text) {
    return intOr(text, 0, {.blanksAround = true});
}

}  // namespace

LineLimitQuestion lineLimitQuestion(int language, size_t rawLineCount) {
    return {tableText(Txt::MenuLimitWorkLines, language), tableText(Txt::PromptWorkLines, language),
            std::to_string(rawLineCount)};
}

std::string lineRangeErrorMessage() {
    // Spanish whatever the Language.
    return cp("Error al especificar rango de líneas");
}

LineLimitOutcome applyLineLimit(const std::vector<std::string>& rawLines,
                                const std::optional<std::string>& answer, int currentLineNumber) {
    LineLimitOutcome out;
    if (rawLines.empty()) return out;
    const long long rawCount = static_cast<long long>(rawLines.size());
    // Cancel becomes "0", which parses as a count of 0 and is therefore Ignored.
    const std::string text = answer.value_or("0");

    if (const size_t dash = text.find('-'); dash != std::string::npos) {
        // A missing or non-numeric side, as in "-5", parses as 0 and so fails the range test.
        const long long a = toNumber(text.substr(0, dash));
        const long long b = toNumber(text.substr(dash + 1));
        if (a > 0 && a <= b && b <= rawCount && a >= currentLineNumber && b >= currentLineNumber) {
            out.kind = LineLimitOutcome::Kind::Range;
            out.workingLines.assign(rawLines.begin() + (a - 1), rawLines.begin() + b);
        } else {
            out.kind = LineLimitOutcome::Kind::RangeError;
        }
        return out;
    }

    const long long c = toNumber(text);
    if (c <= 0 || c > 1000 || c < currentLineNumber) return out;
    // Blank raw lines are left out of the repeats: no key could pass them.
    std::vector<const std::string*> typeable;
    for (const std::string& line : rawLines) {
        if (!trimBlanks(line).empty()) typeable.push_back(&line);
    }
    if (typeable.empty()) return out;
    out.kind = LineLimitOutcome::Kind::Count;
    out.workingLines.reserve(static_cast<size_t>(c));
    // With typeable lines A and B and a count of 5 the result is A, B, A, B, A.
    for (long long i = 0; i < c; ++i)
        out.workingLines.push_back(*typeable[static_cast<size_t>(i) % typeable.size()]);
    return out;
}

}  // namespace teclora

#pragma once
// "Limitar el número de líneas de trabajo...": keep a number of working lines (the raw lines
// repeated) or a range of them.

#include <optional>
#include <string>
#include <vector>

namespace teclora {

// The input box of the command.
struct LineLimitQuestion {
    std::string caption;      // CP1252
    std::string prompt;       // CP1252
    std::string defaultText;  // the number of raw lines
};
LineLimitQuestion lineLimitQuestion(int language, size_t rawLineCount);

// The message of a refused range (Spanish in both languages).
std::string lineRangeErrorMessage();

struct LineLimitOutcome {
    enum class Kind {
        Ignored,     // nothing happens (no raw lines; a count of 0, above 1000 or below the current line)
        RangeError,  // show lineRangeErrorMessage(), nothing changes
        Range,       // working lines := raw lines a..b; clear the line, marks and texts, restart at line 1
        Count,  // working lines := the raw lines that are not blank, repeated; continue at the current line
    };
    Kind kind = Kind::Ignored;
    std::vector<std::string> workingLines;  // for Range and Count: unprepared raw lines
};

// The answer of the input box (nullopt for Cancel, which counts as 0), the raw lines and the
// engine's current line number (0 before the first line).
LineLimitOutcome applyLineLimit(const std::vector<std::string>& rawLines,
                                const std::optional<std::string>& answer, int currentLineNumber);

}  // namespace teclora

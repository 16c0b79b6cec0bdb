/*
 * Loads the text of a timed test into prepared lines, and tells whether those lines leave anything
 * to type.
 */
#include "core/exams/timed_test_text.h"

#include "core/content/external_lesson.h"
#include "core/content/prepare_lines.h"

namespace teclora {

LoadStatus loadTimedTestLines(const std::string& path, DocumentReader& documents,
                              std::vector<std::string>& lines) {
    // The output is emptied first, so a failed read leaves no lines from an earlier test behind.
    lines.clear();
    ExternalText text = readExternalText(path, &documents);
    if (text.status != LoadStatus::Ok) return text.status;
    lines = splitLines(text.text);
    PrepareLines(lines, /*useEnter=*/true, /*upperCase=*/false);
    return LoadStatus::Ok;
}

bool hasLineToType(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            // Blanks, control bytes and the end-of-line mark 0xB6 don't count; one other byte
            // anywhere is enough.
            if (u > ' ' && u != 0xB6) return true;
        }
    }
    return false;
}

}  // namespace teclora

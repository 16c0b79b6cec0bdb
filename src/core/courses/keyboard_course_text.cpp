// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/courses/keyboard_course_text.h"

#include "core/content/prepare_lines.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

bool blank(std::string_view line) {
    return trimBlanks(line).empty();
}

// shownStart holds each shown line's offset in the full text: the previous start plus its length
// plus 2 for the CR LF between them. Example: "abc" at 0 puts the next line at 5. shownIndex
// records where the line landed in shown.
void addShown(KeyboardCourseText& t, std::string line) {
    const int start = t.shown.empty() ? 0 : t.shownStart.back() + static_cast<int>(t.shown.back().size()) + 2;
    t.shownIndex.push_back(static_cast<int>(t.shown.size()));
    t.shownStart.push_back(start);
    t.shown.push_back(std::move(line));
}

}  // namespace

// Every practice line, blank ones included, goes into both lines and shown, so their indices match
// one for one; only shownIndex marks the blank ones.
KeyboardCourseText KeyboardCourseText::fromPractice(std::string_view practice) {
    KeyboardCourseText t;
    t.lines = splitLines(practice);
    for (const std::string& line : t.lines) {
        addShown(t, line);
        // A blank line (the speed texts' paragraph breaks) stays in view but no key could match it.
        if (blank(line)) t.shownIndex.back() = -1;
    }
    return t;
}

// Lines are trimmed. A blank one stays in lines, empty, so indices follow the wrapped input, but
// it is left out of shown, so an own file's full text has no empty lines and its shownIndex is -1.
KeyboardCourseText KeyboardCourseText::fromWrapped(const std::vector<std::string>& wrapped) {
    KeyboardCourseText t;
    for (const std::string& line : wrapped) {
        std::string trimmed(trimBlanks(line));
        if (trimmed.empty()) {
            t.shownIndex.push_back(-1);
        } else {
            addShown(t, trimmed);
        }
        t.lines.push_back(std::move(trimmed));
    }
    return t;
}

std::string KeyboardCourseText::fullText() const {
    std::string out;
    // fullLength is the exact size of the joined text, since it counts the same two bytes per
    // separator.
    out.reserve(static_cast<size_t>(fullLength()));
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += shown[i];
    }
    return out;
}

int KeyboardCourseText::fullLength() const {
    return shown.empty() ? 0 : shownStart.back() + static_cast<int>(shown.back().size());
}

// Greedy, per source line: an empty line gives an empty line, and the others are filled character
// by character with widths from charWidth.
std::vector<std::string> wrapWords(std::string_view text, const std::function<int(unsigned char)>& charWidth,
                                   int maxWidth) {
    std::vector<std::string> out;
    for (const std::string& paragraph : splitLines(text)) {
        const size_t n = paragraph.size();
        if (n == 0) {
            out.emplace_back();
            continue;
        }
        size_t pos = 0;
        while (pos < n) {
            int width = 0;
            size_t i = pos;
            size_t lastSpace = std::string::npos;  // the last space after a word of this line
            bool word = false;
            while (i < n) {
                const auto c = static_cast<unsigned char>(paragraph[i]);
                const int w = charWidth(c);
                if (c == ' ') {
                    // Spaces hang at the end of a line: they never push it over.
                    if (word) lastSpace = i;
                    width += w;
                    ++i;
                    continue;
                }
                // i > pos keeps at least one character on each line, so a character wider than
                // maxWidth still advances instead of looping.
                if (width + w > maxWidth && i > pos) break;
                width += w;
                word = true;
                ++i;
            }
            // The rest fits: it becomes the paragraph's last line, trailing spaces included.
            if (i >= n) {
                out.emplace_back(paragraph.substr(pos));
                break;
            }
            // Break after the spaces before the overflowing word; a word alone is cut where it overflows.
            const size_t end = lastSpace != std::string::npos ? lastSpace + 1 : i;
            // Example with every width 1 and maxWidth 3: "ab cd" stops at c with lastSpace 2,
            // giving "ab " and then "cd".
            out.emplace_back(paragraph.substr(pos, end - pos));
            pos = end;
        }
    }
    return out;
}

}  // namespace teclora

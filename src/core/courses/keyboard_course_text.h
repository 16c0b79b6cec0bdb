// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text the keyboard course types: its numbered lines, the lines the full-text view shows and where
// each of them starts in that view, so that the typing offset and the view's colouring always agree.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace teclora {

struct KeyboardCourseText {
    // The numbered lines: a Tema's practice lines as written, or a file's wrapped lines, trimmed.
    std::vector<std::string> lines;
    // The full-text view's lines (a Tema's lines as written; a file's non-blank lines).
    std::vector<std::string> shown;
    // Per numbered line: its index in `shown`, or -1 for a blank line the course passes over.
    std::vector<int> shownIndex;
    // Per shown line: the offset of its first character in the full text (lines joined by CR LF).
    std::vector<int> shownStart;

    // A Tema's practice text (CP1252, lines at CR LF, CR or LF).
    static KeyboardCourseText fromPractice(std::string_view practice);
    // A file's or a generated theme's lines, already wrapped to the typing line.
    static KeyboardCourseText fromWrapped(const std::vector<std::string>& wrapped);

    bool typeable(int lineIndex) const { return shownIndex[static_cast<size_t>(lineIndex)] >= 0; }
    // The offset of the first character of numbered line `lineIndex` (0-based, typeable).
    int lineStart(int lineIndex) const {
        return shownStart[static_cast<size_t>(shownIndex[static_cast<size_t>(lineIndex)])];
    }
    // The shown lines joined by CR LF.
    std::string fullText() const;
    // The number of characters of the full text.
    int fullLength() const;
};

// Splits a text into lines that fit `maxWidth` as a word-wrapping text box does: breaks after the
// spaces between words, a word longer than the line is cut where it overflows, spaces at a break hang
// at the end of their line, and an empty source line stays one empty line. `charWidth` gives each
// CP1252 character's advance in the typing font.
std::vector<std::string> wrapWords(std::string_view text, const std::function<int(unsigned char)>& charWidth,
                                   int maxWidth);

}  // namespace teclora

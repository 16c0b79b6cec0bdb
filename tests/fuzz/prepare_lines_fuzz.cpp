// SPDX-License-Identifier: GPL-3.0-or-later
// Line splitting and the preparation of working lines, in both variants (upper case on and off),
// with and without the Enter key.
#include <string>
#include <vector>

#include "core/content/prepare_lines.h"
#include "core/content/text_file.h"
#include "harness.h"

using namespace teclora;
using teclora::fuzz::require;

TECLORA_FUZZ_HARNESS(prepare_lines) {
    fuzz::InputPieces pieces(input);
    const unsigned char options = pieces.flags();
    const std::string text = DecodeUtf8Text(pieces.next());
    const std::vector<std::string> lines = splitLines(text);
    for (const auto& line : lines) {
        require(line.find_first_of("\r\n") == std::string::npos, "a split line holds a line break");
    }
    for (const bool upperCase : {false, true}) {
        const bool useEnter = (options & 1) != 0;
        std::vector<std::string> working = lines;
        PrepareLines(working, useEnter, upperCase);
        require(working.size() <= lines.size(), "preparing made more lines");
        const char end = useEnter ? kEndOfLineMark : ' ';
        for (const auto& line : working) {
            require(!line.empty() && line.back() == end, "a working line without its end mark");
            require(line.find('\t') == std::string::npos, "a working line keeps a tab");
            // (the stray-byte clean-up of the other variant runs after the trim and may leave a blank)
            if (!upperCase) continue;
            require(line.size() >= 2 && static_cast<unsigned char>(line.front()) > ' ',
                    "an upper-case working line without text or starting with a blank");
            require(lessonUpper(line) == line, "an upper-case line is not upper case");
        }
    }
}

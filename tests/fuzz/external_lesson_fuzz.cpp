// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson file with its explanation file, opened as the classic window opens it.
#include <cstdio>
#include <string>

#include "core/content/external_lesson.h"
#include "core/content/prepare_lines.h"
#include "harness.h"

using namespace teclora;
using teclora::fuzz::require;

TECLORA_FUZZ_HARNESS(external_lesson) {
    fuzz::InputPieces pieces(input);
    // Bits 0 and 3 go to the loader, bit 1 chooses the Enter mark and bit 2 decides whether an
    // explanation file exists.
    const unsigned char options = pieces.flags();
    const std::string path = fuzz::writeScratchFile("lesson.txt", pieces.next());
    const std::string_view explanation = pieces.next();
    const std::string explanationPath = fuzz::scratchPath("lesson.exp");
    if (options & 4) {
        fuzz::writeScratchFile("lesson.exp", explanation);
    } else {
        // The scratch folder lasts for the whole process, so an explanation file left by an
        // earlier input must be removed.
        std::remove(explanationPath.c_str());
    }
    const bool useEnter = options & 2;
    const ExternalLesson lesson = LoadExternalFile(path, options & 1, useEnter, (options >> 3) & 1, nullptr);
    if (lesson.failed()) {
        require(lesson.start.workingLines.empty(), "a failed lesson still has lines");
        return;
    }
    // Working lines come from the raw lines and may drop some, but never add any.
    require(lesson.start.workingLines.size() <= lesson.start.rawLines.size(),
            "more working lines than raw ones");
    for (const auto& line : lesson.start.workingLines)
        require(!line.empty() && line.back() == (useEnter ? kEndOfLineMark : ' '),
                "a working line without its end");
    // The title is the file name without its extension: "lesson.txt" gives "lesson".
    require(lesson.start.label == "lesson", "the lesson's title is not its file name");
    // Checked only when an explanation file is found. Its text must be what the lesson shows, and
    // every LF in it must follow a CR.
    if (const auto shown = readExplanationFile(path)) {
        require(lesson.start.explanation == *shown, "the explanation file is not the one shown");
        for (size_t i = 0; i < shown->size(); ++i) {
            if ((*shown)[i] == '\n')
                require(i > 0 && (*shown)[i - 1] == '\r', "an explanation line without CR LF");
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The exam results page from hostile model text, typed text, labels and titles: every "<" in the page
// opens one of the program's own tags, never one that came from the input.
#include <set>
#include <string>

#include "core/exams/exam_page.h"
#include "core/foundation/language.h"
#include "harness.h"

using namespace teclora;
using teclora::fuzz::require;

namespace {

// The tag name runs from just after '<' up to a space, '>', CR or the end of the page. "<td
// class=x>" gives "td", "</td>" gives "/td", so closing tags count as names of their own.
std::string tagName(const std::string& page, size_t open) {
    size_t end = open + 1;
    while (end < page.size() && page[end] != ' ' && page[end] != '>' && page[end] != '\r') ++end;
    return page.substr(open + 1, end - open - 1);
}

// Collects the name at every '<', including a bare '<' whose name is empty.
std::set<std::string> tagNames(const std::string& page) {
    std::set<std::string> names;
    for (size_t open = page.find('<'); open != std::string::npos; open = page.find('<', open + 1))
        names.insert(tagName(page, open));
    return names;
}

// Both languages are function-local statics, built on first use. The static bool's initialiser
// runs setLanguage(1) on the English one only once; the other stays default-constructed.
const Language& language(bool english) {
    static Language spanish;
    static Language englishLanguage;
    static const bool set = englishLanguage.setLanguage(1);
    (void)set;
    return english ? englishLanguage : spanish;
}

// Bits 0 to 3 of options set the four page flags. The counts are fixed, so the page's shape
// depends only on the flags and the texts.
ExamResultsData pageData(unsigned char options) {
    ExamResultsData data;
    data.timed = options & 1;
    data.core = options & 2;
    data.useEnter = options & 4;
    data.cheatMode = options & 8;
    data.hits = 120;
    data.errors = 3;
    data.seconds = 60;
    return data;
}

// The tags the program writes itself, with every kind of mark in the typed text.
const std::set<std::string>& ownTags(unsigned char options) {
    // One cached tag set per 5-bit options value, with bit 4 choosing the language. Each is
    // computed on first use and reused by later fuzz runs.
    static std::set<std::string> byOptions[32];
    std::set<std::string>& tags = byOptions[options & 31];
    if (tags.empty()) {
        ExamResultsData data = pageData(options);
        // Colour marks in the typed text, and the errors-by-letter section both filled and empty,
        // make the page use every tag it can write itself. The union of both pages is the allowed
        // set.
        data.typedText = "a<C:red>b<C:lime></>c";
        data.errorsByLetter = {"a"};
        tags = tagNames(composeExamPage(language(options & 16), data, "u", "n"));
        data.errorsByLetter.clear();
        tags.merge(tagNames(composeExamPage(language(options & 16), data, "u", "n")));
    }
    return tags;
}

}  // namespace

TECLORA_FUZZ_HARNESS(exam_page) {
    fuzz::InputPieces pieces(input);
    // Masking to five bits keeps options within the 32 cached sets of ownTags.
    const unsigned char options = pieces.flags() & 31;
    ExamResultsData data = pageData(options);
    data.modelText = pieces.next();
    data.typedText = pieces.next();
    data.lessonTitle = pieces.next();
    data.labelPPM = pieces.next();
    data.labelNErrores = pieces.next();
    data.labelNota = pieces.next();
    // Error lines are read until an empty piece, so the piece after that empty one becomes the
    // user name.
    for (std::string_view line = pieces.next(); !line.empty(); line = pieces.next())
        data.errorsByLetter.emplace_back(line);
    const std::string user(pieces.next());
    const std::string page = composeExamPage(language(options & 16), data, user, "13/12/2026 10:00");

    const std::set<std::string>& own = ownTags(options);
    // A tag name missing from the program's own set can only have come from input text.
    for (size_t open = page.find('<'); open != std::string::npos; open = page.find('<', open + 1)) {
        require(own.count(tagName(page, open)) > 0, "a \"<\" from the input opens a tag in the page");
    }
}

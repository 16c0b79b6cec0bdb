// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/games/rain_words.h"

#include "core/content/course_material.h"
#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

// Lesson 20 of the first method, the last of the set.
constexpr int kWordsLessonIndex = 19;

}  // namespace

RainWords::RainWords(std::string_view text) {
    size_t start = 0;
    // The `<=` lets the text after the last separator be read. When `end` equals the size, `start`
    // becomes size + 1 and the loop stops.
    while (start <= text.size()) {
        // Only spaces and CRs split pieces.
        size_t end = text.find_first_of(" \r", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = trimBlanks(text.substr(start, end - start));
        if (!piece.empty()) {
            // Lists are indexed by length and grown on demand. Index 0 stays empty, since empty
            // pieces are dropped.
            if (byLength_.size() <= piece.size()) byLength_.resize(piece.size() + 1);
            byLength_[piece.size()].emplace_back(piece);
        }
        start = end + 1;
    }
}

const std::vector<std::string>& RainWords::ofLength(int length) const {
    // A static empty list, so the returned reference stays valid for a length without pieces.
    static const std::vector<std::string> kNone;
    if (length < 0 || static_cast<size_t>(length) >= byLength_.size()) return kNone;
    return byLength_[static_cast<size_t>(length)];
}

const RainWords& rainWords(int language) {
    // Both sets are built, once, on the first call, whatever language is asked for.
    static const RainWords spanish(courseMaterial().lessonSet(0, 0).practice[kWordsLessonIndex]);
    static const RainWords english(courseMaterial().lessonSet(0, 1).practice[kWordsLessonIndex]);
    // Any language other than 1 gets the Spanish words.
    return language == 1 ? english : spanish;
}

}  // namespace teclora

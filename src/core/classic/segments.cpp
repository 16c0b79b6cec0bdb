/*
 * Cuts a line of text into the part that fits the typing zone and the part after it, with widths
 * from a caller-supplied measuring function. SplitForDisplay runs SplitSegment twice, the second
 * time on the first call's rest, so the next-segment label previews what follows. When a line runs
 * out, that preview comes from the following working line. TypedWidth and ResplitStart give the
 * width and the index a caller needs to decide when and where to split again.
 */
#include "core/classic/segments.h"

namespace teclora {

Segment SplitSegment(std::string_view text, const MeasureText& measure, int zoneWidth, bool noBreakWords,
                     std::string_view nextLine) {
    Segment seg;
    if (text.empty()) return seg;

    // Count the characters that fit; `cut` is the 0-based index of the first one that does not.
    std::size_t cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each prefix is measured whole, and a prefix exactly as wide as the zone counts as not
        // fitting. Example: if "abc" measures 30 and zoneWidth is 30, the loop stops at i = 2, and
        // the shown text is "ab".
        if (measure(text.substr(0, i + 1)) >= zoneWidth) {
            cut = i;
            break;
        }
    }
    // A zone narrower than one character still shows that character, so typing never goes blind.
    if (cut == 0) cut = 1;

    std::size_t shownLength = cut;
    // Example: in "hello world" with cut 8 (the 'r'), the last space in "hello wo" is at 5, so
    // "hello" is shown and " world" becomes the rest, starting with its space. A space at index 0
    // is ignored, so the shown text is never empty.
    if (noBreakWords && cut < text.size() && text[cut] != ' ') {
        const std::size_t space = text.substr(0, cut).rfind(' ');
        if (space != std::string_view::npos && space > 0) shownLength = space;
    }
    seg.shown.assign(text.substr(0, shownLength));
    seg.rest.assign(text.substr(shownLength));
    if (seg.rest.empty()) seg.rest.assign(nextLine);
    return seg;
}

SegmentPair SplitForDisplay(std::string_view line, std::size_t from, const MeasureText& measure,
                            int zoneWidth, bool noBreakWords, std::string_view nextLine) {
    SegmentPair pair;
    // An index past the end is clamped, so substr sees a valid start and the shown text comes out
    // empty.
    if (from > line.size()) from = line.size();
    Segment first = SplitSegment(line.substr(from), measure, zoneWidth, noBreakWords, nextLine);
    pair.shown = std::move(first.shown);
    // When the first rest was replaced by nextLine, this call shows the beginning of the following
    // line.
    pair.next = SplitSegment(first.rest, measure, zoneWidth, noBreakWords, nextLine).shown;
    return pair;
}

int TypedWidth(std::span<const TypedKey> record, const MeasureText& measure) {
    std::string typed;
    typed.reserve(record.size());
    // Misses are included: every recorded key adds its character to the width.
    for (const TypedKey& key : record) typed += static_cast<char>(key.ch);
    return measure(typed);
}

std::size_t ResplitStart(std::string_view line, std::string_view shown) {
    if (shown.empty()) return 0;
    // Only the first occurrence is found, so text that repeats inside a line maps to its earliest
    // copy.
    const std::size_t at = line.find(shown);
    return at == std::string_view::npos ? 0 : at;
}

}  // namespace teclora

#pragma once
// Cutting a line into the segment that fits the typing zone, and the widths that decide when the
// display moves on. Widths come from the caller, measured in the typing-zone font.

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace teclora {

// Width in pixels of a CP1252 text in the typing-zone font.
using MeasureText = std::function<int(std::string_view)>;

// One key of the typed record: a hit ("b") or a miss ("m") and the character typed.
struct TypedKey {
    bool hit = true;
    unsigned char ch = 0;
    bool operator==(const TypedKey&) const = default;
};

struct Segment {
    std::string shown;  // what fits the zone (LabelACopiar)
    std::string rest;   // what follows it
};

// SplitSegment: the longest start of `text` narrower than `zoneWidth`; with `noBreakWords`, a word the
// cut would break moves whole to the rest (unless the segment has no space after its first
// character). When the rest is empty, it becomes `nextLine` (the following working line, trimmed; empty
// when there is none), so the next-segment label previews it.
Segment SplitSegment(std::string_view text, const MeasureText& measure, int zoneWidth, bool noBreakWords,
                     std::string_view nextLine = {});

// The shown and next segments of a line from 0-based index `from` (LabelACopiar and LabelSiguiente).
struct SegmentPair {
    std::string shown;
    std::string next;
};
SegmentPair SplitForDisplay(std::string_view line, std::size_t from, const MeasureText& measure,
                            int zoneWidth, bool noBreakWords, std::string_view nextLine);

// TypedWidth: the width of the characters of the typed record.
int TypedWidth(std::span<const TypedKey> record, const MeasureText& measure);

// Where to re-split a line after a resize: the 0-based index of the first occurrence of the shown
// segment in the line, 0 when it does not occur (or is empty).
std::size_t ResplitStart(std::string_view line, std::string_view shown);

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guides/hands_guide.h"

#include <bitset>

#include "core/foundation/cp1252.h"
#include "core/guides/guide_sets.h"

namespace teclora {
namespace {

using M = HandMarker;
using F = Finger;
using P = HandsPanel;

// handMarker() indexes this array by HandMarker value, so the rows must follow the enumerators.
// Each corner is measured in its own panel, so the right-hand markers use the right-hand panel's
// coordinates.
constexpr std::array<MarkerDef, kMarkerCount> kMarkers{{
    {M::Shape1, "Shape1", P::BothHands, F::LeftLittle, 22, 52},
    {M::Shape2, "Shape2", P::BothHands, F::LeftRing, 64, 16},
    {M::Shape3, "Shape3", P::BothHands, F::LeftMiddle, 96, 4},
    {M::Shape4, "Shape4", P::BothHands, F::LeftIndex, 144, 26},
    {M::Shape5, "Shape5", P::BothHands, F::Thumb, 198, 116},
    {M::Shape6, "Shape6", P::BothHands, F::RightIndex, 250, 26},
    {M::Shape7, "Shape7", P::BothHands, F::RightMiddle, 298, 4},
    {M::Shape8, "Shape8", P::BothHands, F::RightRing, 328, 16},
    {M::Shape9, "Shape9", P::BothHands, F::RightLittle, 374, 52},
    {M::Shape5N, "Shape5N", P::RightHand, F::Thumb, -2, 116},
    {M::Shape6N, "Shape6N", P::RightHand, F::RightIndex, 50, 26},
    {M::Shape7N, "Shape7N", P::RightHand, F::RightMiddle, 98, 4},
    {M::Shape8N, "Shape8N", P::RightHand, F::RightRing, 128, 16},
    {M::Shape9N, "Shape9N", P::RightHand, F::RightLittle, 174, 52},
}};

struct FingerRow {
    M marker;
    const char* chars;  // UTF-8
};

// Which finger strikes a character on the two-hands picture.
constexpr FingerRow kFingers[] = {
    {M::Shape1, "!1AQZaqz\\ªºÀÁàá"},
    {M::Shape2, "\"2@SWXswx"},
    {M::Shape3, "#3CDEcde·ÈÉèé"},
    {M::Shape4, "$%45BFGRTVbfgrtv"},
    {M::Shape5, " "},
    {M::Shape6, "&/67HJMNUYhjmnuyÙÚùú"},
    {M::Shape7, "(,8;IKikÌÍìí"},
    {M::Shape8, ").9:LOloÒÓòó"},
    {M::Shape9, "\r-0=?P_p¡¿Ññ"},
};

// Which finger strikes a character on the numeric keypad.
constexpr FingerRow kKeypadFingers[] = {
    {M::Shape9N, "\r+-"}, {M::Shape8N, "*.369"}, {M::Shape7N, "/258"}, {M::Shape6N, "147"}, {M::Shape5N, "0"},
};

// Table entry for a byte that no finger row lists.
constexpr int kNoMarker = -1;

// Character -> marker, one table per picture.
template <std::size_t N>
std::array<int, 256> markerTable(const FingerRow (&rows)[N]) {
    // Rows are applied in order, so a byte listed in two rows keeps the later row's marker.
    std::array<int, 256> table;
    table.fill(kNoMarker);
    for (const FingerRow& row : rows) {
        // Converting each row to CP1252 first makes "Ñ" a single byte index rather than its UTF-8
        // bytes.
        for (unsigned char c : cp(row.chars)) table[c] = static_cast<int>(row.marker);
    }
    return table;
}

// Enter shows the end-of-line mark and space shows "SP". Any other byte is its own one-byte CP1252
// caption.
std::string markerCaption(int ch) {
    if (ch == kEnter) return std::string(1, static_cast<char>(kEndOfLineMark));
    if (ch == ' ') return "SP";
    return std::string(1, static_cast<char>(ch));
}

// Only visibility and caption change; the colour stays as clearedHands set it. A later call on the
// same marker replaces the caption.
void show(HandsView& view, HandMarker marker, std::string caption) {
    MarkerView& m = view[static_cast<std::size_t>(marker)];
    m.visible = true;
    m.caption = std::move(caption);
}

}  // namespace

const std::array<MarkerDef, kMarkerCount>& handMarkers() {
    return kMarkers;
}

// Visibility and captions come from MarkerView's defaults: hidden and empty.
HandsView clearedHands(bool coloured) {
    HandsView view;
    for (const MarkerDef& d : kMarkers)
        view[static_cast<std::size_t>(d.id)].color = baseColor(d.finger, coloured);
    return view;
}

HandsView handsForCharacter(int ch, bool coloured, bool caseMatters) {
    // Built once, on the first call.
    static const std::array<int, 256> fingers = markerTable(kFingers);
    static const std::array<int, 256> keypad = markerTable(kKeypadFingers);
    HandsView view = clearedHands(coloured);
    // 0 means no next character, and values outside a byte would index past the tables.
    if (ch <= 0 || ch > 255) return view;
    // The tables list Enter as "\r", so the mark is looked up as Enter; markerCaption then shows
    // the mark again.
    if (ch == kEndOfLineMark) ch = kEnter;
    // With case on, "Q" puts "My" on the right little finger; without it, "q" is shown as "Q" with
    // no Shift mark.
    if (caseMatters) {
        if (inGuideSet(GuideSet::RightShiftCapitals, ch)) show(view, M::Shape9, "My");
        if (inGuideSet(GuideSet::LeftShiftCapitals, ch)) show(view, M::Shape1, "My");
    } else {
        ch = handsCapital(ch);
    }
    // Both pictures are set; the panel in front decides which one the learner sees.
    if (keypad[ch] != kNoMarker) show(view, static_cast<M>(keypad[ch]), markerCaption(ch));
    if (fingers[ch] != kNoMarker) show(view, static_cast<M>(fingers[ch]), markerCaption(ch));
    // The dead key is struck first, by the right little finger; it takes the place of a Shift mark.
    if (inGuideSet(GuideSet::AcuteVowels, ch)) show(view, M::Shape9, cp("´"));
    if (inGuideSet(GuideSet::GraveVowels, ch)) show(view, M::Shape9, "`");
    return view;
}

}  // namespace teclora

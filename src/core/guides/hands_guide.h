// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen hands: the markers on the fingertips and which of them a character lights, with the
// caption each one shows ("SP" for space, "¶" for Enter, "My" for the Shift the other hand holds, the
// accent for the dead key it strikes first).

#include <array>
#include <cstddef>
#include <string>

#include "core/guides/fingers.h"

namespace teclora {

enum class HandMarker : int {
    // Two-hands picture, left little finger to right little finger
    Shape1,
    Shape2,
    Shape3,
    Shape4,
    Shape5,
    Shape6,
    Shape7,
    Shape8,
    Shape9,
    // Right hand alone (the keypad course), thumb to little finger
    Shape5N,
    Shape6N,
    Shape7N,
    Shape8N,
    Shape9N,
    Count_
};
inline constexpr std::size_t kMarkerCount = static_cast<std::size_t>(HandMarker::Count_);

enum class HandsPanel { BothHands, RightHand };

// Window and panels, in pixels.
inline constexpr int kHandsWidth = 410;
inline constexpr int kHandsHeight = 208;
inline constexpr int kRightHandWidth = 209;
inline constexpr int kMarkerSize = 20;

struct MarkerDef {
    HandMarker id;
    const char* shapeName;
    HandsPanel panel;
    Finger finger;
    int left, top;  // the circle's corner, in its panel
};
const std::array<MarkerDef, kMarkerCount>& handMarkers();
inline const MarkerDef& handMarker(HandMarker id) {
    return handMarkers()[static_cast<std::size_t>(id)];
}

struct MarkerView {
    bool visible = false;
    std::string caption;  // CP1252
    WindowsColor color = kPlainKeyColor;
    bool operator==(const MarkerView&) const = default;
};
using HandsView = std::array<MarkerView, kMarkerCount>;

// BorrarDedos: every marker hidden and empty, in its finger colour or the plain colour.
HandsView clearedHands(bool coloured);

// MostrarDedo: the markers for `ch`, the next character (0: none). `caseMatters` is the classic
// course's "match case" option; without it small letters are shown as capitals.
HandsView handsForCharacter(int ch, bool coloured, bool caseMatters);

}  // namespace teclora

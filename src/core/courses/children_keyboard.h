// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The children's course's own keyboard and hands: the keys at an even 36-pixel pitch with the
// captions they show, the keys a character lights, and the one finger circle a character shows.
// Keys and fingers are those of the guides' model; only the drawing and the lighting rules differ.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/guides/fingers.h"
#include "core/guides/guide_geometry.h"
#include "core/guides/key_lighting.h"
#include "core/guides/keyboard_layout.h"

namespace teclora {

inline constexpr int kChildrenKeyboardWidth = 553;
inline constexpr int kChildrenKeyboardHeight = 193;
inline constexpr int kChildrenHandsWidth = 753;
inline constexpr int kChildrenHandsHeight = 377;
inline constexpr GuideRect kChildrenHandsPicture{153, 17, 395, 275};
inline constexpr int kChildrenCircleSize = 20;

struct ChildrenKey {
    KeyId id{};
    GuideRect rect;
    std::string caption;  // CP1252; "\r" breaks the line, "&&" is one ampersand
    bool letter = false;  // one capital letter, written larger
};

// The keys of the panel in drawing order (the seam strip of Intro last).
const std::vector<ChildrenKey>& childrenKeyboard();

// EncenderTecla: the keys `ch` lights: its own key, the Shift of the other hand for a capital, the
// accent key for an acute vowel. No Shift for shifted symbols and no Alt Gr.
KeySet childrenKeysFor(unsigned char ch);

struct ChildrenCircle {
    const char* name;  // Shape1 .. Shape9
    Finger finger;
    GuidePoint corner;  // top left inside the hands panel
    GuidePoint centre() const {
        return {corner.x + kChildrenCircleSize / 2, corner.y + kChildrenCircleSize / 2};
    }
};
const std::array<ChildrenCircle, 9>& childrenCircles();

// EncenderDedo: the circle `ch` shows (index into childrenCircles()), nothing for characters without
// one (accented vowels, digits and other symbols).
std::optional<int> childrenCircleFor(unsigned char ch);

}  // namespace teclora

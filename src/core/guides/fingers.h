// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fingers that strike the keys and the colours the guides paint them in.

#include "core/foundation/colored_label_colors.h"

namespace teclora {

// One finger of the learner's hands, left to right as the hands lie on the keyboard.
enum class Finger : int {
    LeftLittle,
    LeftRing,
    LeftMiddle,
    LeftIndex,
    Thumb,  // both thumbs strike the space bar; the right one the keypad 0
    RightIndex,
    RightMiddle,
    RightRing,
    RightLittle,
};

// Both hands share one colour per kind of finger.
enum class FingerClass : int { Little, Ring, Middle, Index, Thumb };

FingerClass fingerClass(Finger finger);

// Colours of the guides (Windows colour values, red in the low byte).
inline constexpr WindowsColor kGuideBackground = 14609391;     // warm off-white
inline constexpr WindowsColor kGuideTitleBar = 15461355;       // light grey
inline constexpr WindowsColor kGuideTitleText = 12675840;      // title and close "X"
inline constexpr WindowsColor kPlainKeyColor = 16246750;       // pale blue, finger colouring off
inline constexpr WindowsColor kLitKeyColor = 0xFFFF00;         // aqua
inline constexpr WindowsColor kNotStartedKeyColor = 0xC0C0C0;  // silver, before the first request

// The key or marker colour of a finger with finger colouring on.
WindowsColor fingerColor(FingerClass finger);
inline WindowsColor fingerColor(Finger finger) {
    return fingerColor(fingerClass(finger));
}
// The base colour of a key or marker: its finger's colour, or the plain colour.
inline WindowsColor baseColor(Finger finger, bool coloured) {
    return coloured ? fingerColor(finger) : kPlainKeyColor;
}

}  // namespace teclora

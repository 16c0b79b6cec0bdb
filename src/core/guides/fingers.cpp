// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guides/fingers.h"

namespace teclora {

// Both hands of one kind share a class. Thumb, and any value outside the enumerators, reaches the
// final return.
FingerClass fingerClass(Finger finger) {
    switch (finger) {
        case Finger::LeftLittle:
        case Finger::RightLittle:
            return FingerClass::Little;
        case Finger::LeftRing:
        case Finger::RightRing:
            return FingerClass::Ring;
        case Finger::LeftMiddle:
        case Finger::RightMiddle:
            return FingerClass::Middle;
        case Finger::LeftIndex:
        case Finger::RightIndex:
            return FingerClass::Index;
        case Finger::Thumb:
            break;
    }
    return FingerClass::Thumb;
}

// The colour values are Windows colour values. Thumb, and any value outside the enumerators, takes
// the final pink.
WindowsColor fingerColor(FingerClass finger) {
    switch (finger) {
        case FingerClass::Little:
            return 13033414;  // light green
        case FingerClass::Ring:
            return 16239525;  // light blue
        case FingerClass::Middle:
            return 7129589;  // amber
        case FingerClass::Index:
            return 13874887;  // lilac
        case FingerClass::Thumb:
            break;
    }
    return 11841268;  // pink
}

}  // namespace teclora

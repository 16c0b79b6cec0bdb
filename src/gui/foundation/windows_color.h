#pragma once
// Windows colour values (0x00BBGGRR, red in the low byte) to and from QColor.

#include <QColor>

#include "core/foundation/colored_label_colors.h"

namespace teclora {

inline QColor fromWindowsColor(WindowsColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline WindowsColor toWindowsColor(const QColor& c) {
    return static_cast<WindowsColor>(c.red()) | static_cast<WindowsColor>(c.green()) << 8 |
           static_cast<WindowsColor>(c.blue()) << 16;
}

}  // namespace teclora

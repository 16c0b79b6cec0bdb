// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pastimes' one look: a small palette and the fonts every window and board uses, so the six
// read as one family (rounded shapes, even strokes, the program's warm board colours).

#include <QColor>
#include <QFont>

class QPainter;
class QRectF;

namespace teclora::pastimes::style {

inline const QColor kHeader{0x2B, 0x4C, 0x7E};  // the title band
inline const QColor kHeaderText{0xFF, 0xFF, 0xFF};
inline const QColor kBackground{0xFB, 0xF6, 0xE9};  // the window: warm paper
inline const QColor kBoard{0x1F, 0x3A, 0x5F};       // a playing field
inline const QColor kBoardLine{0x35, 0x58, 0x86};
inline const QColor kInk{0x2E, 0x2E, 0x2E};
inline const QColor kMuted{0x7A, 0x74, 0x68};
inline const QColor kAccent{0xF2, 0x8C, 0x28};  // the learner's attention: orange
inline const QColor kGood{0x3B, 0xA5, 0x5C};
inline const QColor kBad{0xD9, 0x53, 0x4F};
inline const QColor kCard{0xFF, 0xFF, 0xFF};
inline const QColor kYellow{0xF7, 0xD0, 0x4A};
inline const QColor kPurple{0x8E, 0x5E, 0xB5};
inline const QColor kCyan{0x3C, 0xB4, 0xC8};

// Pixel sizes, so the desktop's DPI setting does not change a board's layout.
QFont font(int pixelSize, bool bold = false);
// A rounded card with a soft shadow, the pastimes' common shape.
void paintCard(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& edge,
               qreal radius = 10);

}  // namespace teclora::pastimes::style

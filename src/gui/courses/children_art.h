// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The children's course's own pictures, painted in code: the two hands with each fingertip under its
// finger circle, and the four frames of the light-bulb sign.

#include <QPixmap>

class QPainter;

namespace teclora {

inline constexpr int kMarqueeWidth = 466;
inline constexpr int kMarqueeHeight = 60;

// Both hands, backs up, in the hands panel's coordinates (the circles' own).
void paintChildrenHands(QPainter& painter);

// Frame 0..3 of the sign: every fourth bulb lit, one step further each frame.
QPixmap marqueeFrame(int frame, qreal devicePixelRatio);

}  // namespace teclora

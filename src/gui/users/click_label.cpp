// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/users/click_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "gui/foundation/foundation_resources.h"

namespace teclora {

// The pointing cursor is set once here, and the hover flag starts false, so the first paint shows
// the plain fill and a caption with no underline.
ClickLabel::ClickLabel(Icon icon, QWidget* parent) : QLabel(parent), icon_(icon) {
    setCursor(pointingCursor());
}

void ClickLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon circle's diameter follows the label's height, with a 2-pixel margin on each side.
    // For a 24-pixel-high label, d is 20, the white stroke is 2.5 pixels wide and r is 5.
    const int d = height() - 4;
    const QRectF circle(2, 2, d, d);
    const QColor fill = icon_ == Icon::Accept ? QColor(0x2E, 0x9E, 0x4F) : QColor(0xC8, 0x3A, 0x3A);
    p.setPen(Qt::NoPen);
    p.setBrush(hover_ ? fill.lighter(115) : fill);
    p.drawEllipse(circle);
    p.setPen(QPen(Qt::white, d / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = circle.center();
    const double r = d * 0.25;
    if (icon_ == Icon::Accept) {
        QPainterPath tick;
        tick.moveTo(c.x() - r, c.y());
        tick.lineTo(c.x() - r * 0.25, c.y() + r * 0.75);
        tick.lineTo(c.x() + r, c.y() - r * 0.7);
        p.drawPath(tick);
    } else {
        p.drawLine(QPointF(c.x() - r * 0.8, c.y() - r * 0.8), QPointF(c.x() + r * 0.8, c.y() + r * 0.8));
        p.drawLine(QPointF(c.x() + r * 0.8, c.y() - r * 0.8), QPointF(c.x() - r * 0.8, c.y() + r * 0.8));
    }
    QFont f = font();
    f.setUnderline(hover_);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    // The caption is drawn by hand 10 pixels past the circle. It fills the rest of the width and
    // is centred vertically.
    p.drawText(QRect(d + 10, 0, width() - d - 10, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // The click fires only when the left button is released inside the label, so a press dragged
    // off it does nothing. An empty onClick is skipped.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
}

// Entering and leaving only flip the flag and repaint. The fill lightens by 15% and the caption
// gains its underline while the pointer is over the label.
void ClickLabel::enterEvent(QEnterEvent*) {
    hover_ = true;
    update();
}

void ClickLabel::leaveEvent(QEvent*) {
    hover_ = false;
    update();
}

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "pastime_style.h"

#include <QPainter>
#include <QPainterPath>

namespace teclora::pastimes::style {

// The size is set in pixels, not points, so text height does not change with the screen's dots per
// inch.
QFont font(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The shadow (black, alpha 40, offset 2 right and 3 down) is drawn first so the card covers it;
// save and restore leave the painter's pen, brush and hints unchanged.
void paintCard(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& edge, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(rect.translated(2, 3), radius, radius);
    painter.setBrush(fill);
    painter.setPen(QPen(edge, 2));
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

}  // namespace teclora::pastimes::style

// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/board_paint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "pastime_style.h"

namespace teclora::pastimes::board {

QPixmap sprite(int size, qreal ratio, const std::function<void(QPainter&, const QRectF&)>& paint) {
    // Backed by size * ratio device pixels. Because the pixel ratio is set, `paint` draws in
    // logical units: size 38 at ratio 2 gives 76×76 pixels painted in a 38×38 rectangle.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // Transparent, so the corners outside a rounded tile show whatever lies under the copied
    // picture.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p, QRectF(0, 0, size, size));
    return pixmap;
}

void paintTile(QPainter& painter, const QRectF& rect, const QColor& fill, qreal radius) {
    // Inset by 1 so the 1.5-wide outline stays within `rect`.
    const QRectF r = rect.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(fill.darker(160), 1.5));
    painter.setBrush(fill);
    painter.drawRoundedRect(r, radius, radius);
    // The light catches the top: a lighter band inside the upper half.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    // The band sits 3 in from each side and 2.5 below the top, and covers 32% of the tile's
    // height.
    painter.drawRoundedRect(QRectF(r.left() + 3, r.top() + 2.5, r.width() - 6, r.height() * 0.32), radius / 2,
                            radius / 2);
}

void paintWell(QPainter& painter, const QRectF& rect, const QColor& fill, qreal radius) {
    // A half-pixel inset puts the 1-pixel outline on whole pixels instead of blurring across two.
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(fill.darker(118), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(r, radius, radius);
}

void paintMessage(QPainter& painter, const QRectF& board, const QString& title, const QString& detail,
                  const QColor& titleColor) {
    // Paired with `restore`, so the font, pen and render hint set here do not leak to the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The board colour at alpha 150 dims whatever is already painted under the card.
    painter.fillRect(board, QColor(style::kBoard.red(), style::kBoard.green(), style::kBoard.blue(), 150));
    const QFont titleFont = style::font(24, true);
    const QFont detailFont = style::font(14);
    // An empty detail counts as 0 lines and draws no detail text. "a\nb" counts as 2 lines.
    const int lines = detail.isEmpty() ? 0 : int(detail.count(QLatin1Char('\n'))) + 1;
    const qreal width = std::min(board.width() - 24, qreal(320));
    // 62 leaves room for the title; each detail line adds one line spacing of the detail font.
    const qreal height = 62 + lines * QFontMetrics(detailFont).lineSpacing();
    const QRectF card(board.center().x() - width / 2, board.center().y() - height / 2, width, height);
    style::paintCard(painter, card, style::kBackground, titleColor, 14);
    painter.setPen(titleColor);
    painter.setFont(titleFont);
    painter.drawText(QRectF(card.left(), card.top() + 10, card.width(), 34), Qt::AlignCenter, title);
    if (lines) {
        painter.setPen(style::kInk);
        painter.setFont(detailFont);
        painter.drawText(card.adjusted(10, 48, -10, -8), Qt::AlignHCenter | Qt::AlignTop, detail);
    }
    painter.restore();
}

}  // namespace teclora::pastimes::board

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting shared by the board games (Buscaminas, Tetris, La serpiente): raised tiles, a board's
// background and the card laid over a board when a game waits or ends.

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace teclora::pastimes::board {

// A transparent square picture of `size` logical pixels for a device of `ratio`, painted once by
// `paint` (antialiased): boards keep such pictures and only copy them when they repaint.
QPixmap sprite(int size, qreal ratio, const std::function<void(QPainter&, const QRectF&)>& paint);

// A raised square: the fill with a light top edge and a darker outline.
void paintTile(QPainter& painter, const QRectF& rect, const QColor& fill, qreal radius = 4);
// A sunken square, for an opened cell or an empty place.
void paintWell(QPainter& painter, const QRectF& rect, const QColor& fill, qreal radius = 3);
// The board dimmed and a card in its middle: a title and, below it, a smaller line or two.
void paintMessage(QPainter& painter, const QRectF& board, const QString& title, const QString& detail,
                  const QColor& titleColor);

}  // namespace teclora::pastimes::board

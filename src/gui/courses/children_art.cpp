// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/children_art.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>

#include "core/courses/children_keyboard.h"
#include "gui/games/game_look.h"

namespace teclora {
namespace {

// The skin fill; kSkinLine below is the outline drawn round the whole hand and, lightened, round
// each nail.
const QColor kSkin(0xff, 0xd8, 0xb8);
const QColor kSkinLine(0xc9, 0x85, 0x55);
const QColor kNail(0xff, 0xf0, 0xe6);
const QColor kLeftSleeve(0x4f, 0x9d, 0xf0);
const QColor kRightSleeve(0xff, 0x8a, 0x80);
// Pen width for the hand outline and the sleeve cuff.
constexpr qreal kLine = 3;

// One finger as a capsule running from its tip, found from its circle, down to base; width is the
// capsule's thickness, so its round ends reach width / 2 past both points.
struct FingerShape {
    QPointF base;  // where the finger meets the palm
    qreal width;
    qreal shiftX = 0;  // the two thumbs share one circle: each tip lies on one side of its centre
};

// In circle order: left little to right little; the thumb entry is the left thumb.
const FingerShape kFingers[9] = {
    {{200, 205}, 24}, {{228, 190}, 26}, {{256, 190}, 27}, {{290, 195}, 28}, {{300, 228}, 26, -8},
    {{412, 195}, 28}, {{446, 190}, 27}, {{472, 190}, 26}, {{504, 205}, 24},
};
// The mirror of kFingers[4] about x = 352: base 404 against 300, shift +8 against -8, so both
// thumbs reach circle 4 from opposite sides.
const FingerShape kRightThumb{{404, 228}, 26, 8};

// The end of the finger's round tip: its top edge meets the top of the circle, so the circle sits
// on the fingertip.
QPointF tipEnd(const ChildrenCircle& circle, const FingerShape& f) {
    // The tip is the centre of the capsule's round cap, of radius width / 2, so setting it width /
    // 2 below the circle's top puts the cap's top edge exactly on the circle's top; with width 24
    // the tip lies 12 below it.
    const GuidePoint c = circle.centre();
    return {c.x + f.shiftX, c.y - kChildrenCircleSize / 2.0 + f.width / 2};
}

// Stroking a bare segment with a round cap gives a filled outline that later calls can unite with
// the palm into one path.
QPainterPath capsule(QPointF from, QPointF to, qreal width) {
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

// The rotation turns the local +y axis from the tip toward the base; a finger pointing straight up
// has axis angle 270 and needs no turn. The rect is centred near the tip and stays inside the cap:
// width 24 gives a 13.44 × 14.88 nail.
void paintNail(QPainter& painter, QPointF tip, QPointF base, qreal width) {
    const QLineF axis(tip, base);
    painter.save();
    painter.translate(tip);
    painter.rotate(-axis.angle() - 90);
    painter.setPen(QPen(kSkinLine.lighter(120), 1.5));
    painter.setBrush(kNail);
    painter.drawRoundedRect(QRectF(-width * 0.28, -width * 0.3, width * 0.56, width * 0.62), width * 0.2,
                            width * 0.2);
    painter.restore();
}

// Palm, fingers and thumb are united into one path, so a single outline runs round the whole hand
// with no seams where fingers meet the palm.
void paintHand(QPainter& painter, const QRectF& palm, const QColor& sleeve, int firstFinger, int lastFinger,
               const FingerShape& thumb) {
    const auto& circles = childrenCircles();
    QPainterPath hand;
    hand.addRoundedRect(palm, 46, 46);
    std::vector<std::pair<QPointF, const FingerShape*>> tips;
    for (int i = firstFinger; i <= lastFinger; ++i) {
        const FingerShape& f = kFingers[i];
        // The index serves both arrays because kFingers is kept in circle order.
        const QPointF tip = tipEnd(circles[static_cast<std::size_t>(i)], f);
        hand = hand.united(capsule(tip, f.base, f.width));
        tips.emplace_back(tip, &f);
    }
    // Both thumbs use circle 4; their shiftX keeps the two tips apart.
    const QPointF thumbTip = tipEnd(circles[4], thumb);
    hand = hand.united(capsule(thumbTip, thumb.base, thumb.width));
    tips.emplace_back(thumbTip, &thumb);

    painter.setPen(QPen(kSkinLine, kLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kSkin);
    painter.drawPath(hand);
    // Nails are drawn after the skin fill so they lie on top of it.
    for (const auto& [tip, f] : tips) paintNail(painter, tip, f->base, f->width);
    // A sleeve at the wrist.
    const QRectF cuff(palm.left() - 6, 262, palm.width() + 12, 40);
    painter.setPen(QPen(sleeve.darker(130), kLine));
    painter.setBrush(sleeve);
    painter.drawRoundedRect(cuff, 12, 12);
}

}  // namespace

// The left hand takes fingers 0 to 3 and kFingers[4] as its thumb; the right takes 5 to 8 and
// kRightThumb. The palms are mirrored about x = 352. save/restore keeps the antialiasing hint from
// reaching the caller's painter.
void paintChildrenHands(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintHand(painter, QRectF(182, 165, 136, 150), kLeftSleeve, 0, 3, kFingers[4]);
    paintHand(painter, QRectF(386, 165, 136, 150), kRightSleeve, 5, 8, kRightThumb);
    painter.restore();
}

QPixmap marqueeFrame(int frame, qreal devicePixelRatio) {
    // The pixmap is sized in device pixels and then marked with the ratio, so the drawing below
    // works in logical units; ratio 2 gives 932 × 120 pixels.
    QPixmap pixmap(QSize(kMarqueeWidth, kMarqueeHeight) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half the 3-pixel pen so the outline stays inside the pixmap.
    const QRectF board(1.5, 1.5, kMarqueeWidth - 3, kMarqueeHeight - 3);
    p.setPen(QPen(look::kNavy, 3));
    p.setBrush(QColor(0x5b, 0x3c, 0xc4));
    p.drawRoundedRect(board, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3d, 0x27, 0x8f));
    p.drawRoundedRect(board.adjusted(13, 13, -13, -13), 9, 9);

    // Bulbs round the edge, clockwise from the top left; every fourth one lit, the run moving on.
    std::vector<QPointF> bulbs;
    // The top row runs x = 14, 31, … 439 (26 bulbs) and the bottom row x = 452 down to 27 (26
    // bulbs), with one bulb at each side: 54 in all.
    const qreal step = 17;
    for (qreal x = 14; x <= kMarqueeWidth - 14; x += step) bulbs.emplace_back(x, 7.5);
    bulbs.emplace_back(kMarqueeWidth - 7.5, 30);
    for (qreal x = kMarqueeWidth - 14; x >= 14; x -= step) bulbs.emplace_back(x, kMarqueeHeight - 7.5);
    bulbs.emplace_back(7.5, 30);
    for (std::size_t i = 0; i < bulbs.size(); ++i) {
        // Frame 1 lights bulbs 1, 5, 9, … 53; a frame outside 0..3 lights none.
        const bool lit = static_cast<int>(i % 4) == frame;
        if (lit) {
            // A soft halo of radius 7, fading to transparent, is drawn under the lit bulb's core.
            QRadialGradient glow(bulbs[i], 7);
            glow.setColorAt(0, QColor(0xff, 0xf4, 0xa0, 230));
            glow.setColorAt(1, QColor(0xff, 0xd2, 0x3f, 0));
            p.setBrush(glow);
            p.drawEllipse(bulbs[i], 7, 7);
        }
        p.setBrush(lit ? look::kSun : QColor(0x8a, 0x72, 0x3a));
        p.drawEllipse(bulbs[i], 3.6, 3.6);
    }

    const QFont font = comicFont(23, true);
    const QString text = QStringLiteral("Iniciación a la mecanografía");
    const QFontMetricsF metrics(font);
    const qreal x = (kMarqueeWidth - metrics.horizontalAdvance(text)) / 2;
    // Centres the ascent-to-descent block vertically in the sign.
    const qreal baseline = (kMarqueeHeight + metrics.ascent() - metrics.descent()) / 2;
    drawStickerText(p, QPointF(x, baseline), text, font, Qt::white, QColor(0xe8, 0x3e, 0x8c), 5);
    return pixmap;
}

}  // namespace teclora

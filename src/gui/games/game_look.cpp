// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/games/game_look.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "core/foundation/feedback_sounds.h"
#include "gui/app/window_services.h"
#include "gui/foundation/foundation_resources.h"

// Q_INIT_RESOURCE has to be used outside any namespace, so it sits in this file-level function,
// which initGamesResources calls.
static void registerGamesResources() {
    Q_INIT_RESOURCE(games);
}

namespace teclora {

void initGamesResources() {
    // The static's initializer runs the registration once, on the first call, through the comma
    // expression. Later calls only touch the flag.
    static const bool done = (registerGamesResources(), true);
    (void)done;
}

QFont comicFont(int pixels, bool bold) {
    QFont f(QStringLiteral("Comic Sans MS"));
    // The size is set in pixels, not points, so it does not follow the screen's logical DPI.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* gameLabel(QWidget* parent, const char* name, const QColor& color, const QFont& font,
                  const QRect& geometry, Qt::Alignment alignment) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Plain text, so a score or a caption is never read as rich-text markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setGeometry(geometry);
    l->setAlignment(alignment);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

QPixmap gamePicture(const QString& name, QSize size, qreal ratio) {
    static QHash<QString, QPixmap> cache;
    // The NUL separates the name from the size and ratio, so no name can run into them. For
    // example, a 64×64 picture at ratio 2 has the key name, NUL, "64x64@2". The cache is never
    // emptied.
    const QString key = name + QChar(0) + QString::number(size.width()) + 'x' +
                        QString::number(size.height()) + '@' + QString::number(ratio);
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    initGamesResources();
    // The pixmap holds device pixels (64×64 at ratio 2 is 128×128). Its device pixel ratio makes
    // painters draw it back at 64×64 logical pixels. The SVG is rendered over the transparent fill
    // into the logical rectangle.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/games/") + name);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    cache.insert(key, pixmap);
    return pixmap;
}

void drawStickerText(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font,
                     const QColor& fill, const QColor& outline, qreal outlineWidth) {
    // Outlining a glyph path is the dearest thing a frame draws, and the same few stickers are drawn
    // frame after frame: each is drawn once into a picture and kept.
    struct Sticker {
        QPixmap pixmap;
        QPointF origin;  // where the baseline starts inside the picture
    };
    static QHash<QString, Sticker> cache;
    // A painter without a device counts as ratio 1. The key covers every input that changes the
    // pixels, the ratio included, so the same text on two screens makes two entries.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString key = text + QChar(0) + font.key() + QChar(0) + QString::number(fill.rgba()) + ',' +
                        QString::number(outline.rgba()) + ',' + QString::number(outlineWidth) + ',' +
                        QString::number(ratio);
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Once the cache is past 512 entries, all of it is dropped at once rather than trimmed.
        if (cache.size() > 512) cache.clear();
        QPainterPath path;
        // The text's baseline starts at (0, 0), so the glyphs lie mostly above it, at negative y.
        path.addText(QPointF(0, 0), font, text);
        // Half the pen width falls outside the path, plus two pixels of room. An outline width of
        // 6 grows the box by 5 on each side.
        const qreal margin = outlineWidth / 2 + 2;
        const QRectF box = path.boundingRect().adjusted(-margin, -margin, margin, margin);
        Sticker sticker;
        // One extra pixel each way covers what toSize() loses in rounding.
        sticker.pixmap = QPixmap((box.size() * ratio).toSize() + QSize(1, 1));
        sticker.pixmap.setDevicePixelRatio(ratio);
        sticker.pixmap.fill(Qt::transparent);
        // Shifting by the negated top-left puts the box's corner at the picture's origin. The
        // stored offset is subtracted at draw time, so the baseline lands on `baseline`.
        sticker.origin = -box.topLeft();
        QPainter p(&sticker.pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(sticker.origin);
        p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        // The fill is drawn over the stroked path without a pen and covers the stroke's inner
        // half, so only the outer half of the outline shows.
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(path);
        p.end();
        it = cache.insert(key, sticker);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(baseline - it->origin, it->pixmap);
    painter.restore();
}

GameButton::GameButton(QWidget* parent, const char* name, const QColor& fill, const QString& picture)
    : QAbstractButton(parent), fill_(fill), picture_(picture) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setFont(comicFont(14, true));
    setCursor(pointingCursor());
}

QSize GameButton::sizeHint() const {
    return {150, 30};
}

void GameButton::enterEvent(QEnterEvent* e) {
    hover_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void GameButton::leaveEvent(QEvent* e) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void GameButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle is inset by 1.5 so that the 2.5-wide outline pen, half of which falls outside
    // the path, stays inside the widget.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    // A checked checkable button is drawn pressed as well.
    const bool down = isDown() || (isCheckable() && isChecked());
    const qreal radius = r.height() / 2;
    if (down) {
        // Pressed in: no lip, a darker face with a shadow along its top edge.
        const QRectF face = r.adjusted(0, 3, 0, 0);
        p.setPen(QPen(look::kNavy, 2.5));
        p.setBrush(fill_.darker(135));
        p.drawRoundedRect(face, face.height() / 2, face.height() / 2);
        p.save();
        // The shadow is clipped to the face's upper half, so it shows only along the top edge.
        p.setClipRect(face.adjusted(0, 0, 0, -face.height() / 2));
        p.setPen(QPen(QColor(0, 0, 0, 70), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(2.5, 2.5, -2.5, -2.5), face.height() / 2 - 2.5,
                          face.height() / 2 - 2.5);
        p.restore();
        drawFace(p, face);
        return;
    }
    // Standing out: a darker lip under the face.
    p.setPen(Qt::NoPen);
    p.setBrush(look::kNavy);
    // The lip is the whole rectangle moved one pixel down. The face stops 3 pixels short of its
    // bottom, so about 4 pixels of lip show under it. Hover lightens only the face.
    p.drawRoundedRect(r.translated(0, 1), radius, radius);
    const QRectF face = r.adjusted(0, 0, 0, -3);
    p.setPen(QPen(look::kNavy, 2.5));
    p.setBrush(hover_ ? fill_.lighter(112) : fill_);
    p.drawRoundedRect(face, face.height() / 2, face.height() / 2);
    drawFace(p, face);
}

void GameButton::drawFace(QPainter& p, const QRectF& face) {
    if (!picture_.isEmpty()) {
        // The picture is a square 8 pixels shorter than the face. The 30-pixel sizeHint height
        // gives r 27 high, a 24-high face whether pressed or not, and a 16×16 picture, so both
        // states use the same gamePicture cache entry.
        const int side = static_cast<int>(face.height()) - 8;
        const QPixmap pic = gamePicture(picture_, QSize(side, side), devicePixelRatioF());
        p.drawPixmap(QPointF(face.center().x() - side / 2.0, face.center().y() - side / 2.0), pic);
        return;
    }
    p.setPen(look::kNavy);
    p.setFont(font());
    p.drawText(face, Qt::AlignCenter, text());
}

void playGameSounds(WindowServices& services, const GameEvents& events) {
    // Each sound name of the step goes to the feedback service, in the order the events list them.
    for (std::string_view name : events.sounds) services.context.feedback.PlayFeedback(name);
}

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guides/keyboard_block.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "gui/foundation/windows_color.h"
#include "gui/guides/guide_window.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

constexpr qreal kRadius = 4.5;
constexpr qreal kLip = 3.0;                // the darker front edge of a key
constexpr int kCaptionInset = 4;           // captions start 4 pixels inside the key's left edge
constexpr qreal kCaptionTopPadding = 1.5;  // a little air above the first line

// A closed polygon with its corners rounded, convex and concave alike.
QPainterPath roundedPolygon(const std::vector<QPointF>& points, qreal radius) {
    QPainterPath path;
    const std::size_t n = points.size();
    auto toward = [radius](QPointF from, QPointF to) {
        const QPointF d = to - from;
        const qreal len = std::hypot(d.x(), d.y());
        return from + d * (std::min(radius, len / 2) / len);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
        const QPointF a = toward(cur, prev), b = toward(cur, next);
        if (i == 0) {
            path.moveTo(a);
        } else {
            path.lineTo(a);
        }
        path.quadTo(cur, b);
    }
    path.closeSubpath();
    return path;
}

QPainterPath rectShape(const GuideRect& r) {
    // Half-pixel inset: the one-pixel outline falls on whole pixels.
    QPainterPath path;
    path.addRoundedRect(QRectF(r.left + 0.5, r.top + 0.5, r.width - 1, r.height - 1), kRadius, kRadius);
    return path;
}

QPainterPath enterShape(const KeyboardLayout& layout) {
    std::vector<QPointF> outline;
    for (const GuidePoint& pt : layout.enterOutline()) outline.emplace_back(pt.x, pt.y);
    // Half-pixel inset, as for the other keys: each corner moves toward the shape's inside.
    const QRectF box = QPolygonF(QList<QPointF>(outline.begin(), outline.end())).boundingRect();
    for (QPointF& pt : outline) {
        pt.rx() += pt.x() <= box.left() + 0.1 ? 0.5 : -0.5;
        pt.ry() += pt.y() <= box.top() + 0.1 ? 0.5 : -0.5;
    }
    return roundedPolygon(outline, kRadius);
}

QFont captionFont(CaptionStyle style) {
    switch (style) {
        case CaptionStyle::Letter:
            return guideFont(GuideFont::Arial, 16, true);
        case CaptionStyle::KeypadSmall:
            return guideFont(GuideFont::Arial, 11, false);
        case CaptionStyle::KeypadEnter:
            return guideFont(GuideFont::Arial, 13, false);
        case CaptionStyle::KeypadStar:
            return guideFont(GuideFont::Arial, 21, true);
        case CaptionStyle::Symbol:
            break;
    }
    return guideFont(GuideFont::Arial, 13, true);
}

}  // namespace

void KeyBlockView::layoutCaption(KeyPaint& kp, const PlacedKey& key) {
    std::vector<QString> lines;
    for (const std::string& line : captionLines(key.caption)) lines.push_back(toQString(line));
    QFont font = captionFont(key.style);
    const qreal room = key.rect.width - kCaptionInset - 2;
    auto widest = [&lines](const QFontMetricsF& fm) {
        qreal w = 0;
        for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
        return w;
    };
    // A one-line caption too long for its key breaks at its space ("Bloq Num"); one that still does not
    // fit gets a smaller size rather than running off the key.
    if (lines.size() == 1 && lines[0].contains(' ') && widest(QFontMetricsF(font)) > room) {
        const QString one = lines[0];
        const int at = one.indexOf(' ');
        lines = {one.left(at), one.mid(at + 1)};
    }
    while (font.pixelSize() > 8 && widest(QFontMetricsF(font)) > room)
        font.setPixelSize(font.pixelSize() - 1);
    kp.font = font;
    const QFontMetricsF fm(font);
    // Lines set close, as on a printed keycap, and a little air above the first one; a caption placed
    // above its key (the US ";" key) is kept inside it.
    const qreal lineHeight = std::min(fm.height(), qreal(font.pixelSize()));
    qreal baseline = std::max(key.captionTop, key.rect.top) + kCaptionTopPadding + fm.ascent();
    for (const QString& l : lines) {
        kp.caption.push_back({l, QPointF(key.rect.left + kCaptionInset, baseline)});
        baseline += lineHeight;
    }
}

KeyBlockView::KeyBlockView(const KeyboardGuide& guide, KeyBlock block,
                           std::function<void(const std::string&)> pressed, QWidget* parent)
    : QWidget(parent), guide_(guide), block_(block), pressed_(std::move(pressed)) {
    setObjectName(block == KeyBlock::Main ? "PanelTeclado" : "PanelTecladoN");
    setAttribute(Qt::WA_OpaquePaintEvent);
    const GuideRect r = block == KeyBlock::Main ? kMainBlock : kKeypadBlock;
    resize(r.width, r.height);
}

void KeyBlockView::relayout() {
    prepared_ = false;
    update();
}

WindowsColor KeyBlockView::shownColor(KeyId id) const {
    // The Enter key's colour is that of its parts, which always light together.
    const KeyId colourOf = guide_.layout().isEnterPart(id) ? KeyId::Intro2 : id;
    if (guide_.isLit(colourOf) && !overrideOf(colourOf)) return guide_.keyColor(colourOf);
    return overrideOf(id).value_or(guide_.unlitColor(id));
}

QRect KeyBlockView::keyRect(KeyId id) const {
    // The outline's antialiased edge may touch the next pixel.
    return keys_[static_cast<std::size_t>(id)].shape.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
}

void KeyBlockView::keysChanged() {
    prepare();
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (!keys_[i].drawn) continue;
        const auto id = static_cast<KeyId>(i);
        const WindowsColor now = shownColor(id);
        if (now == shown_[i]) continue;
        shown_[i] = now;
        update(keyRect(id));
    }
}

void KeyBlockView::prepare() {
    if (prepared_) return;
    prepared_ = true;
    const KeyboardLayout& layout = guide_.layout();
    for (const PlacedKey& k : layout.keys()) {
        KeyPaint& kp = keys_[static_cast<std::size_t>(k.id)];
        kp = KeyPaint{};
        if (k.block != block_ || !k.visible) continue;
        // The Enter key is drawn once, as one shape, where its lower part comes in the drawing order,
        // with the caption of its upper part in Spanish.
        const bool enter = layout.isEnterPart(k.id);
        if (enter && k.id != KeyId::Intro2) continue;
        kp.drawn = true;
        kp.shape = enter ? enterShape(layout) : rectShape(k.rect);
        kp.lip = kp.shape.subtracted(kp.shape.translated(0, -kLip));
        kp.shine = kp.shape.subtracted(kp.shape.translated(0, 1.5));
        layoutCaption(kp, enter && layout.language() == 0 ? layout.key(KeyId::Intro1) : k);
    }
}

namespace {

// Qt keeps a converted copy of a path inside the path once it is drawn, for as long as the path
// lives; the keys' shapes live for the run, so each is drawn through a copy of its own.
void drawPathOnce(QPainter& p, const QPainterPath& path) {
    QPainterPath copy;  // not shared with `path`: the converted copy goes with it
    copy.addPath(path);
    copy.setFillRule(path.fillRule());
    p.drawPath(copy);
}

}  // namespace

void KeyBlockView::paintKey(QPainter& p, KeyId id, const QColor& fill) const {
    const KeyPaint& kp = keys_[static_cast<std::size_t>(id)];
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    drawPathOnce(p, kp.shape);
    p.setBrush(fill.darker(122));
    drawPathOnce(p, kp.lip);
    p.setBrush(QColor(255, 255, 255, 150));
    drawPathOnce(p, kp.shine);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(fill.darker(190), 1));
    drawPathOnce(p, kp.shape);
    p.setPen(Qt::black);
    p.setFont(kp.font);
    for (const CaptionLine& line : kp.caption) p.drawText(line.baseline, line.text);
}

void KeyBlockView::paintEvent(QPaintEvent* e) {
    prepare();
    // Only the keys in the exposed part, each in the colour it shows: a key press exposes the keys whose
    // light changed, and no picture of the whole block is kept beside the window's own.
    QPainter p(this);
    p.fillRect(e->rect(), fromWindowsColor(kGuideBackground));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const auto id = static_cast<KeyId>(i);
        if (keys_[i].drawn && e->rect().intersects(keyRect(id)))
            paintKey(p, id, fromWindowsColor(shownColor(id)));
    }
}

void KeyBlockView::setColourOverride(ColourOverride colours) {
    override_ = std::move(colours);
    update();
}

std::optional<WindowsColor> KeyBlockView::overrideOf(KeyId id) const {
    return override_ ? override_(id) : std::nullopt;
}

QPoint KeyBlockView::keyCentre(KeyId id) const {
    const PlacedKey& k = guide_.layout().key(id);
    if (guide_.layout().isEnterPart(id) && guide_.layout().language() == 0) {
        const GuideRect lower = guide_.layout().key(KeyId::Intro2).rect;
        return {lower.left + lower.width / 2, lower.top + lower.height * 3 / 4};
    }
    return {k.rect.left + k.rect.width / 2, k.rect.top + k.rect.height / 2};
}

void KeyBlockView::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && pressed_) {
        const QPoint at = e->position().toPoint();
        const KeyId id = guide_.layout().keyAt(block_, at.x(), at.y());
        pressed_(id == KeyId::Count_ ? std::string() : guide_.layout().key(id).caption);
    }
    // The window underneath starts the drag.
    e->ignore();
}

}  // namespace teclora

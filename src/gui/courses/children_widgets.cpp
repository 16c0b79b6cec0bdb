// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/children_widgets.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "core/courses/children_course.h"
#include "core/courses/children_keyboard.h"
#include "gui/games/game_look.h"
#include "gui/guides/guide_window.h"
#include "platform/qt_text.h"

namespace teclora {

namespace {
const QColor kSilver(0xc0, 0xc0, 0xc0);
const QColor kLime(0x00, 0xff, 0x00);
// "Comic Sans Ms" 72 points, in pixels at the 96 dots per inch it was drawn for.
constexpr int kWordPixels = 96;
}  // namespace

// Transparent to the mouse and unfocusable, so clicks fall through to whatever lies beneath and
// keys stay with the window.
ChildrenWordView::ChildrenWordView(QWidget* parent) : QWidget(parent), font_(comicFont(kWordPixels, true)) {
    setFont(font_);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

int ChildrenWordView::lineHeight() const {
    return QFontMetrics(font_).height();
}

int ChildrenWordView::wordWidth() const {
    return QFontMetrics(font_).horizontalAdvance(word_);
}

// The mark sits right after the typed letters; with nothing typed it starts where the word starts.
int ChildrenWordView::markLeft() const {
    return typed_.isEmpty() ? wordLeft_ : wordLeft_ + QFontMetrics(font_).horizontalAdvance(typed_);
}

// Eight pixels spare past the text's advance, full height; paintEvent trims them off when it fills
// behind the typed letters.
QRect ChildrenWordView::textRect(int left, const QString& text) const {
    return QRect(left, 0, QFontMetrics(font_).horizontalAdvance(text) + 8, height());
}

// childrenWordLeft receives the view width, the word width, the typed width and the typed width
// with the mark added.
void ChildrenWordView::place() {
    const QFontMetrics m(font_);
    const int typedWidth = m.horizontalAdvance(typed_);
    wordLeft_ = childrenWordLeft(width(), m.horizontalAdvance(word_), typedWidth,
                                 typedWidth + m.horizontalAdvance(mark()));
}

void ChildrenWordView::setText(const QString& word, const QString& typed) {
    // The old left and word are kept before updating so the cheap repaint below can be chosen.
    const int oldLeft = wordLeft_;
    const bool sameWord = word == word_;
    word_ = word;
    typed_ = typed;
    place();
    // A key that only adds a letter repaints that letter's place.
    if (sameWord && oldLeft == wordLeft_) {
        update(textRect(wordLeft_, typed_));
    } else {
        update();
    }
}

void ChildrenWordView::setMarkVisible(bool visible) {
    if (visible == markVisible_) return;
    markVisible_ = visible;
    // Only the mark's own span is repainted, and nothing at all when the state has not changed.
    update(QRect(markLeft(), 0, QFontMetrics(font_).horizontalAdvance(mark()) + 8, height()));
}

void ChildrenWordView::setColors(const QColor& typed, const QColor& toCopy, const QColor& background) {
    typedColor_ = typed;
    toCopy_ = toCopy;
    background_ = background;
    update();
}

// The left is recomputed against the new width; the next paint uses it.
void ChildrenWordView::resizeEvent(QResizeEvent*) {
    place();
}

// The whole word is drawn in the to-copy colour first; the typed part is then blanked with the
// background and redrawn in the typed colour over the same left.
void ChildrenWordView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font_);
    const int baseline = QFontMetrics(font_).ascent();
    p.setPen(toCopy_);
    p.drawText(wordLeft_, baseline, word_);
    p.setPen(typedColor_);
    if (!typed_.isEmpty()) {
        // The typed letters cover the word's own.
        p.fillRect(textRect(wordLeft_, typed_).adjusted(0, 0, -8, 0), background_);
        p.drawText(wordLeft_, baseline, typed_);
    }
    if (markVisible_ && !mark().isEmpty()) {
        // The mark wears the background's colour: the next letter seems to vanish.
        const QRect r(markLeft(), 0, QFontMetrics(font_).horizontalAdvance(mark()), height());
        // Covers exactly the mark letter's advance, without the eight-pixel margin.
        p.fillRect(r, background_);
    }
}

ChildrenKeyboardPanel::ChildrenKeyboardPanel(QWidget* parent)
    : QWidget(parent),
      letterFont_(guideFont(GuideFont::Arial, 16, true)),
      symbolFont_(guideFont(GuideFont::Arial, 13, true)) {
    // Fixed size, so the key rectangles from childrenKeyboard() keep their place.
    setFixedSize(kChildrenKeyboardWidth, kChildrenKeyboardHeight);
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// One pixel of margin all round, so a repaint also takes in the key's outline.
QRect keyBox(const ChildrenKey& k) {
    // The antialiased outline may touch the next pixel.
    return QRect(k.rect.left, k.rect.top, k.rect.width, k.rect.height).adjusted(-1, -1, 1, 1);
}

}  // namespace

void ChildrenKeyboardPanel::setLit(const KeySet& keys) {
    if (keys == lit_) return;
    // The XOR leaves only the keys whose light changed: from {A} to {A, S} gives {S}, so only S is
    // repainted.
    const KeySet changed = keys ^ lit_;
    lit_ = keys;
    // Only the keys whose light changed; Intro's parts are one shape lit by its first part.
    const bool enter = changed.test(static_cast<std::size_t>(KeyId::Intro1));
    for (const ChildrenKey& k : childrenKeyboard()) {
        const bool enterPart = k.id == KeyId::Intro1 || k.id == KeyId::Intro2 || k.id == KeyId::IntroTapar;
        if (changed.test(static_cast<std::size_t>(k.id)) || (enter && enterPart)) update(keyBox(k));
    }
}

void ChildrenKeyboardPanel::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Qt clips the painter to the exposed region, so only that part is actually redrawn.
    p.fillRect(rect(), Qt::white);
    // A lowered outer bevel and a raised inner one.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.topLeft(), inner.bottomLeft());
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomRight());
    p.setPen(QColor(0xe0, 0xe0, 0xe0));
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight(), outer.bottomRight());

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    // Intro's two parts are drawn as one shape, so no seam shows between them.
    QPainterPath enter;
    const QRect exposed = e->rect();
    // If either Intro part is exposed, both are redrawn, so the united shape is never half
    // painted.
    bool enterExposed = false;
    for (const ChildrenKey& k : childrenKeyboard()) {
        if (k.id == KeyId::Intro1 || k.id == KeyId::Intro2) enterExposed |= keyBox(k).intersects(exposed);
    }
    for (const ChildrenKey& k : childrenKeyboard()) {
        const QRectF r =
            QRectF(k.rect.left, k.rect.top, k.rect.width, k.rect.height).adjusted(0.5, 0.5, -0.5, -0.5);
        // IntroTapar itself is never drawn; it only widens the repaint area in setLit.
        if (k.id == KeyId::IntroTapar) continue;
        const bool enterPart = k.id == KeyId::Intro1 || k.id == KeyId::Intro2;
        // A key lights alone: the others are left as they are on the screen.
        if (enterPart ? !enterExposed : !keyBox(k).intersects(exposed)) continue;
        // The parts are gathered into `enter` and the union is painted when Intro2 is reached, so
        // Intro1 must come before Intro2 in childrenKeyboard().
        if (enterPart) {
            QPainterPath part;
            part.addRoundedRect(r, 6, 6);
            enter = enter.united(part);
            if (k.id == KeyId::Intro1) continue;
            p.setBrush(contains(lit_, KeyId::Intro1) ? kLime : kSilver);
            p.drawPath(enter);
            continue;
        }
        p.setBrush(contains(lit_, k.id) ? kLime : kSilver);
        p.drawRoundedRect(r, 6, 6);
    }
    // Captions are drawn without antialiasing; each one starts 4 pixels in from the key's left.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    for (const ChildrenKey& k : childrenKeyboard()) {
        if (k.caption.empty() || !keyBox(k).intersects(exposed)) continue;
        p.setFont(k.letter ? letterFont_ : symbolFont_);
        const QFontMetrics m(p.font());
        // The first line of letters sits 2 pixels below the key top and other captions 1 pixel;
        // each further line is height() − 2 lower.
        int baseline = k.rect.top + (k.letter ? 2 : 1) + m.ascent();
        for (const std::string& line : captionLines(k.caption)) {
            p.drawText(k.rect.left + 4, baseline, toQString(line));
            baseline += m.height() - 2;
        }
    }
}

ChildrenPicture::ChildrenPicture(QWidget* parent, Painter paint) : QWidget(parent), paint_(paint) {
    // Painted pictures, like the sign, let mouse events pass through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ChildrenPicture::ChildrenPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChildrenPicture::setFrames(std::array<QPixmap, 4> frames) {
    frames_ = std::move(frames);
    update();
}

void ChildrenPicture::setFrame(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    update();
}

// Without a painter the current frame is drawn. Otherwise the cache is rebuilt only when it is
// missing or its ratio or size is out of date: a 100 × 50 widget at ratio 1.5 gets a 150 × 75
// pixmap. Moving the widget alone does not rebuild it.
void ChildrenPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!paint_) {
        p.drawPixmap(0, 0, frames_[static_cast<std::size_t>(frame_ % 4)]);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (cache_.isNull() || cache_.devicePixelRatio() != ratio || cache_.size() != size() * ratio) {
        cache_ = QPixmap(size() * ratio);
        cache_.setDevicePixelRatio(ratio);
        cache_.fill(Qt::transparent);
        QPainter c(&cache_);
        // Shifting by -pos() lets paint_ draw in the parent's coordinates, as its contract asks.
        c.translate(-pos());
        paint_(c);
    }
    p.drawPixmap(0, 0, cache_);
}

ChildrenCircleShape::ChildrenCircleShape(QWidget* parent) : QWidget(parent) {
    setFixedSize(kChildrenCircleSize, kChildrenCircleSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChildrenCircleShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::red);
    // The half-pixel inset keeps the 1-pixel outline inside the widget.
    p.drawEllipse(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

}  // namespace teclora

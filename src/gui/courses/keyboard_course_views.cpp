// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/courses/keyboard_course_views.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace teclora {
namespace {

// The typed colour of the fixed line without the falling letters, and of the full text.
const QColor kTypedRed(255, 0, 0);

}  // namespace

QFont courierFont(int pixels, bool bold) {
    QFont f("Courier New");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void paintMagnifier(QPainter& p, const QRectF& box, MagnifierShape shape, const QColor& fill) {
    const qreal side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    QPainterPath lens;
    switch (shape) {
        case MagnifierShape::Rectangle:
            lens.addRect(box);
            break;
        case MagnifierShape::Square:
            lens.addRect(square);
            break;
        case MagnifierShape::RoundedRectangle:
            lens.addRoundedRect(box, side / 4, side / 4);
            break;
        case MagnifierShape::RoundedSquare:
            lens.addRoundedRect(square, side / 4, side / 4);
            break;
        case MagnifierShape::Ellipse:
            lens.addEllipse(box);
            break;
        case MagnifierShape::Circle:
            lens.addEllipse(square);
            break;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = lens.boundingRect();
    // The handle leaves the lens at its lower right corner.
    const qreal k = (shape == MagnifierShape::Ellipse || shape == MagnifierShape::Circle) ? 0.354 : 0.5;
    const QPointF from(r.center().x() + r.width() * k, r.center().y() + r.height() * k);
    const qreal reach = side * 0.32;
    p.setPen(QPen(QColor(0x5A, 0x46, 0x32), std::max<qreal>(3, side / 7), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, from + QPointF(reach, reach));
    p.setPen(QPen(fill.darker(160), std::max<qreal>(1.5, side / 14)));
    p.setBrush(fill);
    p.drawPath(lens);
    // A soft gleam on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 150), std::max<qreal>(1, side / 16), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF gleam = r.adjusted(r.width() * 0.2, r.height() * 0.18, -r.width() * 0.2, -r.height() * 0.18);
    p.drawArc(gleam, 100 * 16, 60 * 16);
    p.restore();
}

// ---- Fixed line ----

FixedLineView::FixedLineView(QWidget* parent)
    : QWidget(parent), lineFont_(courierFont(21)), pointerFont_(courierFont(24)) {
    setObjectName("PanelLinea");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(88);
    dropTimer_.setParent(this);  // findable with the window's timers
    dropTimer_.setObjectName("DropAnimation");
    dropTimer_.setInterval(kDropFrameMs);
    connect(&dropTimer_, &QTimer::timeout, this, [this] {
        const QRect r = dropRect();
        if (dropClock_.elapsed() >= kDropMs) finishDrop();
        update(r);
    });
}

QRect FixedLineView::dropRect() const {
    // The falling letter's column, from the model line down to the row below.
    if (dropIndex_ < 0) return {};
    const QFontMetrics fm(lineFont_);
    const int left = kLeft + fm.horizontalAdvance(model_.left(dropIndex_));
    return QRect(left - 2, kLineTop, fm.horizontalAdvance(model_.mid(dropIndex_, 1)) + 4, 2 * kRowHeight + 2);
}

void FixedLineView::finishDrop() {
    dropTimer_.stop();
    dropIndex_ = -1;
}

void FixedLineView::hideEvent(QHideEvent* e) {
    finishDrop();
    QWidget::hideEvent(e);
}

void FixedLineView::setLook(const Look& look) {
    look_ = look;
    update();
}

void FixedLineView::setLine(const QString& model, int typedLength, const QString& pointerText) {
    if (model == model_ && typedLength == typed_ && pointerText == pointer_) return;
    // Along the same line only the letters between the old and the new pointer change (the rest of the
    // line keeps its place), with a letter still falling; a new line is painted whole.
    const bool sameLine = model == model_;
    const QRect before = sameLine ? pointerBand() : QRect();
    // One more letter of the same line: it falls; anything else ends a fall at once.
    if (look_.fallingLetters && isVisible() && model == model_ && typedLength == typed_ + 1) {
        dropIndex_ = typed_;
        dropClock_.start();
        dropTimer_.start();
    } else {
        finishDrop();
    }
    model_ = model;
    typed_ = typedLength;
    pointer_ = pointerText;
    if (sameLine) {
        update(before.united(pointerBand()));
    } else {
        update();
    }
}

QRect FixedLineView::pointerBand() const {
    // From the letter still falling (or the pointer) to the pointer's letter, its name above and the
    // arrow's head, the whole height.
    const QFontMetrics fm(lineFont_);
    const int first = dropIndex_ >= 0 ? std::min(dropIndex_, typed_) : typed_;
    const int left = kLeft + fm.horizontalAdvance(model_.left(first)) - kArrowHalfWidth - 2;
    const int pointerLeft = kLeft + fm.horizontalAdvance(model_.left(typed_)) - 1;
    const int right =
        std::max(pointerLeft + fm.horizontalAdvance(model_.mid(typed_, 1)) + kArrowHalfWidth + 2,
                 pointerLeft + QFontMetrics(pointerFont_).horizontalAdvance(pointer_) + 3);
    return QRect(QPoint(left, 0), QPoint(right, height() - 1));
}

int FixedLineView::pointerLeft() const {
    return kLeft + QFontMetrics(lineFont_).horizontalAdvance(model_.left(typed_)) - 1;
}

void FixedLineView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), look_.background);
    const QFontMetrics fm(lineFont_);
    const int typedWidth = fm.horizontalAdvance(model_.left(typed_));
    const int lineTop = kLineTop;
    const int rowHeight = kRowHeight;
    p.setFont(lineFont_);
    // The model line; with the falling letters the typed part drops to the row below, otherwise it stays,
    // in red.
    const QString typed = model_.left(typed_);
    // The rest is the whole line drawn from its start and clipped, so each letter keeps its place to the
    // subpixel as the pointer moves and a key need not repaint the letters after it.
    p.setPen(look_.text);
    p.save();
    p.setClipRect(QRect(kLeft + typedWidth, 0, width(), height()));
    p.drawText(QRect(kLeft, lineTop, width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter, model_);
    p.restore();
    if (look_.fallingLetters) {
        const int settled = dropIndex_ >= 0 ? dropIndex_ : typed_;
        p.drawText(QRect(kLeft, lineTop + rowHeight + 1, width(), rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, typed.left(settled));
        if (dropIndex_ >= 0) {
            // Eased: quick at first, settling into the row below.
            const qreal t = std::min<qreal>(1.0, dropClock_.elapsed() / qreal(kDropMs));
            const int y = lineTop + qRound((rowHeight + 1) * (1 - (1 - t) * (1 - t)));
            p.drawText(QRect(kLeft + fm.horizontalAdvance(typed.left(dropIndex_)), y, width(), rowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, typed.mid(dropIndex_, 1));
        }
    } else {
        p.setPen(kTypedRed);
        p.drawText(QRect(kLeft, lineTop, width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter, typed);
    }
    if (pointer_.isEmpty()) return;
    // The pointer over the next letter: the letter (or its name) and our arrow down to it.
    const int left = kLeft + typedWidth - 1;
    const int letterWidth = fm.horizontalAdvance(model_.mid(typed_, 1));
    if (look_.letterVisible) {
        p.setFont(pointerFont_);
        p.setPen(look_.text);
        p.drawText(QRect(left, 0, QFontMetrics(pointerFont_).horizontalAdvance(pointer_) + 2, 28),
                   Qt::AlignLeft | Qt::AlignVCenter, pointer_);
    }
    if (look_.pointerVisible) {
        p.setRenderHint(QPainter::Antialiasing);
        const qreal cx = left + 1 + letterWidth / 2.0;
        p.setPen(QPen(look_.text, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx, 26), QPointF(cx, 32));
        p.setPen(QPen(look_.text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(look_.text);
        const QPointF head[] = {{cx - kArrowHalfWidth, 31}, {cx + kArrowHalfWidth, 31}, {cx, 40}};
        p.drawPolygon(head, 3);
    }
}

// ---- Magnifier line ----

namespace {
constexpr int kTypedLeft = 8;
constexpr int kTypedWidth = 299;
constexpr int kLensWidth = 25;
constexpr int kLensHeight = 33;
}  // namespace

MagnifierLineView::MagnifierLineView(QWidget* parent) : QWidget(parent), font_(courierFont(21)) {
    setObjectName("PanelLineaNueva");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(48);
}

void MagnifierLineView::setLook(const Look& look) {
    look_ = look;
    update();
}

void MagnifierLineView::setParts(const QString& typed, const QString& letter, const QString& rest) {
    if (typed == typed_ && letter == letter_ && rest == rest_) return;
    typed_ = typed;
    letter_ = letter;
    rest_ = rest;
    update();
}

void MagnifierLineView::setLetterShown(bool shown) {
    if (shown == letterShown_) return;
    letterShown_ = shown;
    update(magnifierBox());
}

QRect MagnifierLineView::magnifierBox() const {
    return QRect(kTypedLeft + kTypedWidth + 4, (height() - kLensHeight) / 2 - 2, kLensWidth, kLensHeight);
}

void MagnifierLineView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), look_.background);
    p.setFont(font_);
    const QRect box = magnifierBox();
    p.setPen(look_.typed);
    p.drawText(QRect(kTypedLeft, 0, kTypedWidth, height()), Qt::AlignRight | Qt::AlignVCenter, typed_);
    p.setPen(look_.rest);
    p.drawText(QRect(box.right() + 6, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, rest_);
    paintMagnifier(p, box, look_.shape, look_.magnifier);
    p.setFont(courierFont(22));
    p.setPen(letterShown_ ? look_.letter : look_.magnifier);
    p.drawText(box, Qt::AlignCenter, letter_);
}

// ---- Full text ----

FullTextView::FullTextView(bool coloured, QWidget* parent)
    : QWidget(parent), coloured_(coloured), bar_(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(coloured ? "RichLec" : "MemoLec");
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_->setFocusPolicy(Qt::NoFocus);
    connect(bar_, &QScrollBar::valueChanged, this, [this] { update(); });
}

void FullTextView::setLook(const Look& look) {
    look_ = look;
    resizeEvent(nullptr);
    scrollToOffset();
    update();
}

void FullTextView::setText(QStringList lines, std::vector<int> starts) {
    lines_ = std::move(lines);
    starts_ = std::move(starts);
    offset_ = 0;
    resizeEvent(nullptr);
    bar_->setValue(0);
    hScroll_ = 0;
    update();
}

void FullTextView::setOffset(int offset) {
    if (offset == offset_) return;
    const int top = bar_->value();
    const int hScroll = hScroll_;
    const int before = lines_.isEmpty() ? 0 : lineOfOffset(offset_);
    offset_ = offset;
    scrollToOffset();
    if (top != bar_->value() || hScroll != hScroll_) {
        update();
        return;
    }
    // Unscrolled, a key changes only the rows of the old and the new position.
    const int lh = lineHeight();
    const int after = lines_.isEmpty() ? 0 : lineOfOffset(offset_);
    for (int row : {before, after}) update(0, (row - top) * lh, width(), lh);
}

int FullTextView::lineHeight() const {
    return std::max(1, QFontMetrics(look_.font).height());
}

int FullTextView::firstVisibleLine() const {
    return bar_->value();
}

int FullTextView::lineOfOffset(int offset) const {
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return std::max(0, static_cast<int>(it - starts_.begin()) - 1);
}

void FullTextView::scrollToOffset() {
    if (lines_.isEmpty()) return;
    const int line = lineOfOffset(offset_);
    // The line being typed is kept third from the top.
    bar_->setValue(std::max(0, line - 2));
    // Sideways, the typed part stays centred on a line wider than the view.
    const QFontMetrics fm(look_.font);
    const QString& text = lines_[line];
    const int available = width() - bar_->width() - 8;
    const int caret = fm.horizontalAdvance(text.left(offset_ - starts_[static_cast<size_t>(line)]));
    const int full = fm.horizontalAdvance(text);
    hScroll_ = full <= available ? 0 : std::clamp(caret - available / 2, 0, full - available);
}

void FullTextView::resizeEvent(QResizeEvent*) {
    const int w = bar_->sizeHint().width();
    bar_->setGeometry(width() - w, 0, w, height());
    const int visible = std::max(1, height() / lineHeight());
    bar_->setRange(0, std::max(0, static_cast<int>(lines_.size()) - visible));
    bar_->setPageStep(visible);
}

void FullTextView::wheelEvent(QWheelEvent* e) {
    bar_->setValue(bar_->value() - e->angleDelta().y() / 40);
}

void FullTextView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), look_.background);
    p.setFont(look_.font);
    const QFontMetrics fm(look_.font);
    const int lh = lineHeight();
    const int x0 = 4 - hScroll_;
    const int caretLine = lines_.isEmpty() ? -1 : lineOfOffset(offset_);
    p.setClipRect(0, 0, width() - bar_->width(), height());
    for (int i = bar_->value(), y = 0; i < lines_.size() && y < height(); ++i, y += lh) {
        const QString& line = lines_[i];
        const int typed =
            std::clamp(offset_ - starts_[static_cast<size_t>(i)], 0, static_cast<int>(line.size()));
        const QRect row(x0, y, 1 << 20, lh);
        if (coloured_) {
            p.setPen(kTypedRed);
            p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, line.left(typed));
            p.setPen(look_.text);
            p.drawText(row.adjusted(fm.horizontalAdvance(line.left(typed)), 0, 0, 0),
                       Qt::AlignLeft | Qt::AlignVCenter, line.mid(typed));
        } else {
            p.setPen(look_.text);
            p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, line);
            if (i == caretLine) {
                const int x = x0 + fm.horizontalAdvance(line.left(typed));
                p.fillRect(x, y + 2, 2, lh - 4, look_.text);
            }
        }
    }
}

// ---- Face ----

void FaceView::setSmiling(bool smiling) {
    if (smiling == smiling_) return;
    smiling_ = smiling;
    update();
}

void FaceView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = std::min(width(), height()) - 4;
    const QRectF face((width() - s) / 2, (height() - s) / 2, s, s);
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), s / 22));
    p.setBrush(smiling_ ? QColor(0xFF, 0xD8, 0x3B) : QColor(0xF4, 0xB0, 0x50));
    p.drawEllipse(face);
    p.setBrush(QColor(0x3A, 0x2A, 0x10));
    p.setPen(Qt::NoPen);
    const qreal eye = s / 11;
    p.drawEllipse(QPointF(face.left() + s * 0.34, face.top() + s * 0.38), eye, eye * 1.3);
    p.drawEllipse(QPointF(face.left() + s * 0.66, face.top() + s * 0.38), eye, eye * 1.3);
    p.setPen(QPen(QColor(0x3A, 0x2A, 0x10), s / 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF mouth(face.left() + s * 0.27, face.top() + s * (smiling_ ? 0.42 : 0.66), s * 0.46, s * 0.3);
    if (smiling_) {
        p.drawArc(mouth, 200 * 16, 140 * 16);
    } else {
        p.drawArc(mouth, 20 * 16, 140 * 16);
    }
}

}  // namespace teclora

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

// Courier New, sized in pixels, so every letter of a line has the same advance.
QFont courierFont(int pixels, bool bold) {
    QFont f("Courier New");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Draws a magnifying glass in `box`: a handle from the lens's lower right, the lens filled with
// `fill` and outlined darker, and a pale gleam at its upper left.
void paintMagnifier(QPainter& p, const QRectF& box, MagnifierShape shape, const QColor& fill) {
    // The square shapes use the box's shorter side, centred: a 25 by 33 box gives a 25-pixel
    // square starting 4 pixels down.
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
            // The rounded shapes take a corner radius of a quarter of the shorter side, about 6
            // pixels for a 25-pixel side.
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
    // The painter's state is saved here and restored at the end, so the caller's pen, brush and
    // render hints come back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = lens.boundingRect();
    // The handle leaves the lens at its lower right corner.
    const qreal k = (shape == MagnifierShape::Ellipse || shape == MagnifierShape::Circle) ? 0.354 : 0.5;
    const QPointF from(r.center().x() + r.width() * k, r.center().y() + r.height() * k);
    // The handle runs diagonally for about a third of the shorter side: 8 pixels for a 25-pixel
    // side.
    const qreal reach = side * 0.32;
    p.setPen(QPen(QColor(0x5A, 0x46, 0x32), std::max<qreal>(3, side / 7), Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn before the lens, so the lens covers its inner end.
    p.drawLine(from, from + QPointF(reach, reach));
    p.setPen(QPen(fill.darker(160), std::max<qreal>(1.5, side / 14)));
    p.setBrush(fill);
    p.drawPath(lens);
    // A soft gleam on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 150), std::max<qreal>(1, side / 16), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF gleam = r.adjusted(r.width() * 0.2, r.height() * 0.18, -r.width() * 0.2, -r.height() * 0.18);
    // Qt counts arc angles in sixteenths of a degree: this arc starts at 100 degrees and runs 60
    // degrees, across the upper left of the glass.
    p.drawArc(gleam, 100 * 16, 60 * 16);
    p.restore();
}

// ---- Fixed line ----

FixedLineView::FixedLineView(QWidget* parent)
    : QWidget(parent), lineFont_(courierFont(21)), pointerFont_(courierFont(24)) {
    // Where drawText would put a line of text centred in a row.
    textTop_ = QFontMetrics(lineFont_)
                   .boundingRect(QRect(0, 0, 1000, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                 QStringLiteral("x"))
                   .top();
    line_.setTextFormat(Qt::PlainText);
    setObjectName("PanelLinea");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(88);
    dropTimer_.setParent(this);  // findable with the window's timers
    dropTimer_.setObjectName("DropAnimation");
    dropTimer_.setInterval(kDropFrameMs);
    // The column is taken before finishDrop can clear dropIndex_, which would make dropRect empty,
    // so the last frame still repaints where the letter settles.
    connect(&dropTimer_, &QTimer::timeout, this, [this] {
        const QRect r = dropRect();
        if (dropClock_.elapsed() >= kDropMs) finishDrop();
        update(r);
    });
}

// The rectangle covers the falling letter's advance plus 2 pixels either side, from the model line
// down through the row below.
QRect FixedLineView::dropRect() const {
    // The falling letter's column, from the model line down to the row below.
    if (dropIndex_ < 0) return {};
    const int left = kLeft + advance(dropIndex_);
    return QRect(left - 2, kLineTop, advance(dropIndex_ + 1) - advance(dropIndex_) + 4, 2 * kRowHeight + 2);
}

// Stopping the timer and setting dropIndex_ to -1 together mean no letter is falling; paintEvent
// and pointerBand both test dropIndex_ for that.
void FixedLineView::finishDrop() {
    dropTimer_.stop();
    dropIndex_ = -1;
}

// A hidden view keeps no fall running; setLine likewise starts a fall only while the view is
// visible.
void FixedLineView::hideEvent(QHideEvent* e) {
    finishDrop();
    QWidget::hideEvent(e);
}

void FixedLineView::setLook(const Look& look) {
    look_ = look;
    update();
}

void FixedLineView::setLine(const QString& model, int typedLength, const QString& pointerText) {
    // The same model, typed length and pointer text change nothing, so nothing is repainted.
    if (model == model_ && typedLength == typed_ && pointerText == pointer_) return;
    // Along the same line only the letters between the old and the new pointer change (the rest of the
    // line keeps its place), with a letter still falling; a new line is painted whole.
    const bool sameLine = model == model_;
    // The old band is measured before any state changes, so the pixels of the old pointer and
    // arrow are repainted too.
    const QRect before = sameLine ? pointerBand() : QRect();
    // One more letter of the same line: it falls; anything else ends a fall at once.
    if (look_.fallingLetters && isVisible() && model == model_ && typedLength == typed_ + 1) {
        // The letter that falls is the one just typed, at the old typed length.
        dropIndex_ = typed_;
        dropClock_.start();
        dropTimer_.start();
    } else {
        finishDrop();
    }
    // A new line is laid out before typed_ changes, since pointerBand and paintEvent measure with
    // the new line's advances.
    if (!sameLine) layOut(model);
    typed_ = typedLength;
    pointer_ = pointerText;
    if (sameLine) {
        // On the same line only the union of the old and new bands repaints; a new line repaints
        // whole.
        update(before.united(pointerBand()));
    } else {
        update();
    }
}

QRect FixedLineView::pointerBand() const {
    // From the letter still falling (or the pointer) to the pointer's letter, its name above and the
    // arrow's head, the whole height.
    const int first = dropIndex_ >= 0 ? std::min(dropIndex_, typed_) : typed_;
    const int left = kLeft + advance(first) - kArrowHalfWidth - 2;
    const int pointerLeft = kLeft + advance(typed_) - 1;
    // The right edge is the further of the arrow head's extent over the next letter and the end of
    // the pointer's text drawn in the larger pointer font.
    const int right = std::max(pointerLeft + advance(typed_ + 1) - advance(typed_) + kArrowHalfWidth + 2,
                               pointerLeft + QFontMetrics(pointerFont_).horizontalAdvance(pointer_) + 3);
    return QRect(QPoint(left, 0), QPoint(right, height() - 1));
}

int FixedLineView::pointerLeft() const {
    return kLeft + advance(typed_) - 1;
}

// advances_ gets one more entry than letters: entry i is the width of the first i letters, so "ab"
// gives 0, the width of "a" and the width of "ab".
void FixedLineView::layOut(const QString& model) {
    // Shaped once per line: a key only moves the clips below.
    model_ = model;
    line_.setText(model);
    line_.prepare(QTransform(), lineFont_);
    const QFontMetrics fm(lineFont_);
    advances_.resize(static_cast<size_t>(model.size()) + 1);
    for (qsizetype i = 0; i <= model.size(); ++i)
        advances_[static_cast<size_t>(i)] = fm.horizontalAdvance(model.left(i));
}

// Counts are clamped to the table, so a count past the end gives the whole line's width, a
// negative count 0, and before any line is laid out every count gives 0.
int FixedLineView::advance(int letters) const {
    if (advances_.empty()) return 0;
    return advances_[static_cast<size_t>(
        std::clamp<int>(letters, 0, static_cast<int>(advances_.size()) - 1))];
}

void FixedLineView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), look_.background);
    p.setFont(lineFont_);
    const int typedWidth = advance(typed_);
    // Every part is the one laid-out line drawn through a clip, so a letter keeps its place to the
    // subpixel wherever it is drawn and a key need not repaint the letters after it.
    const auto drawPart = [&](int fromLetter, int toLetter, int top, const QColor& colour) {
        // An empty or reversed range draws nothing.
        if (toLetter <= fromLetter) return;
        // The part that runs to the line's end is clipped at the widget's right edge rather than
        // at the last advance, so the final letter's overhang is not cut.
        const int right = toLetter >= static_cast<int>(model_.size()) ? width() : kLeft + advance(toLetter);
        p.save();
        p.setClipRect(QRect(kLeft + advance(fromLetter), 0, right - kLeft - advance(fromLetter), height()));
        p.setPen(colour);
        p.drawStaticText(QPoint(kLeft, top + textTop_), line_);
        p.restore();
    };
    const int letters = static_cast<int>(model_.size());
    // The model line; with the falling letters the typed part drops to the row below, otherwise it stays,
    // in red.
    drawPart(typed_, letters, kLineTop, look_.text);
    if (look_.fallingLetters) {
        // Letters before the falling one have already settled in the row below; with none falling,
        // every typed letter has.
        const int settled = dropIndex_ >= 0 ? dropIndex_ : typed_;
        drawPart(0, settled, kLineTop + kRowHeight + 1, look_.text);
        if (dropIndex_ >= 0) {
            // Eased: quick at first, settling into the row below.
            const qreal t = std::min<qreal>(1.0, dropClock_.elapsed() / qreal(kDropMs));
            // The offset is ease-out, the row's height plus one times 1 - (1 - t)²: halfway
            // through the time the letter has already covered three quarters of the drop.
            const int y = kLineTop + qRound((kRowHeight + 1) * (1 - (1 - t) * (1 - t)));
            drawPart(dropIndex_, dropIndex_ + 1, y, look_.text);
        }
    } else {
        // Without falling letters the typed part stays on the model line, drawn red over its own
        // place.
        drawPart(0, typed_, kLineTop, kTypedRed);
    }
    // With no pointer text neither the letter above nor the arrow is drawn.
    if (pointer_.isEmpty()) return;
    // The pointer over the next letter: the letter (or its name) and our arrow down to it.
    const int left = kLeft + typedWidth - 1;
    const int letterWidth = advance(typed_ + 1) - advance(typed_);
    if (look_.letterVisible) {
        p.setFont(pointerFont_);
        p.setPen(look_.text);
        // The letter, or its name, is drawn in the top 28 pixels, starting over the next letter
        // and as wide as the pointer font needs.
        p.drawText(QRect(left, 0, QFontMetrics(pointerFont_).horizontalAdvance(pointer_) + 2, 28),
                   Qt::AlignLeft | Qt::AlignVCenter, pointer_);
    }
    if (look_.pointerVisible) {
        p.setRenderHint(QPainter::Antialiasing);
        // The arrow is centred on the next letter's advance, so it points at the letter whatever
        // its width.
        const qreal cx = left + 1 + letterWidth / 2.0;
        p.setPen(QPen(look_.text, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx, 26), QPointF(cx, 32));
        p.setPen(QPen(look_.text, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(look_.text);
        // The head is a triangle from y 31 down to its point at y 40, kArrowHalfWidth either side
        // of the centre.
        const QPointF head[] = {{cx - kArrowHalfWidth, 31}, {cx + kArrowHalfWidth, 31}, {cx, 40}};
        p.drawPolygon(head, 3);
    }
}

// ---- Magnifier line ----

namespace {
// The typed part is right-aligned in the 299 pixels starting 8 pixels from the left, ending just
// before the lens.
constexpr int kTypedLeft = 8;
constexpr int kTypedWidth = 299;
constexpr int kLensWidth = 25;
constexpr int kLensHeight = 33;
}  // namespace

MagnifierLineView::MagnifierLineView(QWidget* parent) : QWidget(parent), font_(courierFont(21)) {
    setObjectName("PanelLineaNueva");
    setAttribute(Qt::WA_OpaquePaintEvent);
    // At this fixed height the lens box's top comes out at (48 - 33) / 2 - 2 = 5.
    setFixedHeight(48);
}

void MagnifierLineView::setLook(const Look& look) {
    look_ = look;
    update();
}

// The view repaints only when one of the three parts has changed.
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
    // Showing or hiding the letter repaints only the lens.
    update(magnifierBox());
}

QRect MagnifierLineView::magnifierBox() const {
    // The lens starts 4 pixels after the typed area, at 8 + 299 + 4 = 311, and is 25 by 33 pixels.
    return QRect(kTypedLeft + kTypedWidth + 4, (height() - kLensHeight) / 2 - 2, kLensWidth, kLensHeight);
}

void MagnifierLineView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), look_.background);
    p.setFont(font_);
    const QRect box = magnifierBox();
    p.setPen(look_.typed);
    // Right alignment keeps the end of the typed text against the lens however long the typed part
    // grows.
    p.drawText(QRect(kTypedLeft, 0, kTypedWidth, height()), Qt::AlignRight | Qt::AlignVCenter, typed_);
    p.setPen(look_.rest);
    // The rest of the line starts 6 pixels right of the lens and runs off the widget's edge.
    p.drawText(QRect(box.right() + 6, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, rest_);
    paintMagnifier(p, box, look_.shape, look_.magnifier);
    p.setFont(courierFont(22));
    // A hidden letter is drawn in the lens's own fill colour, so it does not stand out on the
    // lens.
    p.setPen(letterShown_ ? look_.letter : look_.magnifier);
    p.drawText(box, Qt::AlignCenter, letter_);
}

// ---- Full text ----

FullTextView::FullTextView(bool coloured, QWidget* parent)
    : QWidget(parent), coloured_(coloured), bar_(new QScrollBar(Qt::Vertical, this)) {
    // The object name follows the kind of view: RichLec for the coloured one, MemoLec for the one
    // with a caret.
    setObjectName(coloured ? "RichLec" : "MemoLec");
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_->setFocusPolicy(Qt::NoFocus);
    // Any change of the bar's value, by wheel, drag or scrollToOffset, repaints the view.
    connect(bar_, &QScrollBar::valueChanged, this, [this] { update(); });
}

void FullTextView::setLook(const Look& look) {
    look_ = look;
    // A new font changes the line height, so the bar's range and page step are recomputed before
    // scrolling to the typing position again.
    resizeEvent(nullptr);
    scrollToOffset();
    update();
}

// A new text restarts at offset 0, first line on top and no sideways scroll; the range is
// recomputed before the bar is set to 0.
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
    // The old position's line is found before offset_ changes, so its row can be repainted too.
    const int before = lines_.isEmpty() ? 0 : lineOfOffset(offset_);
    offset_ = offset;
    scrollToOffset();
    // Any vertical or sideways scroll moves every row, so the whole view repaints.
    if (top != bar_->value() || hScroll != hScroll_) {
        update();
        return;
    }
    // Unscrolled, a key changes only the rows of the old and the new position.
    const int lh = lineHeight();
    const int after = lines_.isEmpty() ? 0 : lineOfOffset(offset_);
    // Rows are placed relative to the top line; the old row and the new one are repainted, once
    // each when they differ.
    for (int row : {before, after}) update(0, (row - top) * lh, width(), lh);
}

int FullTextView::lineHeight() const {
    // At least 1, since resizeEvent divides the height by it.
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
    // The width for text is the view's, less the bar and 8 pixels of margin.
    const int available = width() - bar_->width() - 8;
    const int caret = fm.horizontalAdvance(text.left(offset_ - starts_[static_cast<size_t>(line)]));
    const int full = fm.horizontalAdvance(text);
    // With 400 pixels available on a 1000-pixel line, a caret at 700 gives 500 and one at 100
    // gives 0; the clamp keeps the scroll between 0 and 600.
    hScroll_ = full <= available ? 0 : std::clamp(caret - available / 2, 0, full - available);
}

void FullTextView::resizeEvent(QResizeEvent*) {
    // The bar takes its preferred width at the right edge, at full height.
    const int w = bar_->sizeHint().width();
    bar_->setGeometry(width() - w, 0, w, height());
    // The range ends where the last line reaches the bottom row, and a page step is one screenful
    // of lines.
    const int visible = std::max(1, height() / lineHeight());
    bar_->setRange(0, std::max(0, static_cast<int>(lines_.size()) - visible));
    bar_->setPageStep(visible);
}

void FullTextView::wheelEvent(QWheelEvent* e) {
    // The usual wheel notch of 120 scrolls 3 lines; the sign is flipped so rolling the wheel up
    // moves toward the text's start.
    bar_->setValue(bar_->value() - e->angleDelta().y() / 40);
}

void FullTextView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), look_.background);
    p.setFont(look_.font);
    const QFontMetrics fm(look_.font);
    const int lh = lineHeight();
    // Text starts 4 pixels in, shifted left by the sideways scroll.
    const int x0 = 4 - hScroll_;
    const int caretLine = lines_.isEmpty() ? -1 : lineOfOffset(offset_);
    // The clip keeps text from being drawn under the scroll bar.
    p.setClipRect(0, 0, width() - bar_->width(), height());
    // Lines are drawn from the bar's top line until the lines run out or the next row would start
    // below the view.
    for (int i = bar_->value(), y = 0; i < lines_.size() && y < height(); ++i, y += lh) {
        const QString& line = lines_[i];
        // The clamp gives whole lines before the typing line all typed and lines after it none.
        const int typed =
            std::clamp(offset_ - starts_[static_cast<size_t>(i)], 0, static_cast<int>(line.size()));
        // The row is made far wider than any line, so the rectangle never cuts a line short.
        const QRect row(x0, y, 1 << 20, lh);
        if (coloured_) {
            p.setPen(kTypedRed);
            p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, line.left(typed));
            p.setPen(look_.text);
            // The untyped rest starts exactly where the red typed part ends, measured with the
            // same font.
            p.drawText(row.adjusted(fm.horizontalAdvance(line.left(typed)), 0, 0, 0),
                       Qt::AlignLeft | Qt::AlignVCenter, line.mid(typed));
        } else {
            p.setPen(look_.text);
            p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, line);
            // Without colours a 2-pixel caret marks the typing position, only on the typing line
            // and 2 pixels short of the row at top and bottom.
            if (i == caretLine) {
                const int x = x0 + fm.horizontalAdvance(line.left(typed));
                p.fillRect(x, y + 2, 2, lh - 4, look_.text);
            }
        }
    }
}

// ---- Face ----

void FaceView::setSmiling(bool smiling) {
    // Setting the same state again does not repaint.
    if (smiling == smiling_) return;
    smiling_ = smiling;
    update();
}

void FaceView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The face is the largest circle that fits with 2 pixels to spare on each side, centred in the
    // widget.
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
    // The smiling mouth sits higher (0.42 of the face) and draws the lower half of its ellipse,
    // from 200 degrees through 140; the sad one sits at 0.66 and draws the upper half, from 20
    // degrees.
    const QRectF mouth(face.left() + s * 0.27, face.top() + s * (smiling_ ? 0.42 : 0.66), s * 0.46, s * 0.3);
    if (smiling_) {
        p.drawArc(mouth, 200 * 16, 140 * 16);
    } else {
        p.drawArc(mouth, 20 * 16, 140 * 16);
    }
}

}  // namespace teclora

/*
 * Draws a caption written in a small markup as styled, coloured runs inside the widget's
 * rectangle. Each setter stores its value and asks for a repaint. At paint time layoutColoredLabel
 * splits the caption into positioned runs, measuring text with a callback that uses each run's own
 * font, and each run is then drawn in its style's colour.
 */
#include "gui/foundation/colored_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "gui/foundation/windows_color.h"
#include "platform/qt_text.h"

namespace teclora {

TColoredLabel::TColoredLabel(QWidget* parent) : QWidget(parent) {}

void TColoredLabel::setCaption(const std::string& markup) {
    // An unchanged caption skips the repaint.
    if (markup == caption_) return;
    caption_ = markup;
    update();
}

void TColoredLabel::setColor(const QColor& c) {
    color_ = c;
    update();
}

void TColoredLabel::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void TColoredLabel::setFontColor(const QColor& c) {
    fontColor_ = c;
    update();
}

void TColoredLabel::changeEvent(QEvent* e) {
    // The label's font is the base of every run's style and of the line height, so a font change
    // needs a fresh layout.
    if (e->type() == QEvent::FontChange) update();
    QWidget::changeEvent(e);
}

QFont TColoredLabel::styled(const LabelStyle& s) const {
    QFont f = font();
    f.setBold(s.bold);
    f.setItalic(s.italic);
    f.setUnderline(s.underline);
    return f;
}

std::vector<LabelRun> TColoredLabel::layoutRuns() const {
    // The caption starts in the label's own font: "</B>" can switch off a bold font.
    LabelStyle initial;
    initial.color = toWindowsColor(fontColor_);
    initial.bold = font().bold();
    initial.italic = font().italic();
    initial.underline = font().underline();
    // "Wg" covers both a tall capital and a descender, so the height spans a full line.
    const int lineHeight = QFontMetrics(font()).boundingRect(QStringLiteral("Wg")).height();
    return layoutColoredLabel(
        caption_, width(), height(), lineHeight, initial,
        [this](std::string_view text, const LabelStyle& style) {
            return QFontMetrics(styled(style)).horizontalAdvance(toQString(std::string(text)));
        });
}

void TColoredLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_) painter.fillRect(rect(), color_);
    for (const LabelRun& run : layoutRuns()) {
        const QFont f = styled(run.style);
        painter.setFont(f);
        painter.setPen(fromWindowsColor(run.style.color));
        // Runs are placed by their top edge, but drawText takes a baseline, so the font's ascent
        // is added.
        painter.drawText(run.x, run.y + QFontMetrics(f).ascent(), toQString(run.text));
    }
}

}  // namespace teclora

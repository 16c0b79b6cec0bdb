#include "gui/common/gradient_box.h"

#include <QPaintEvent>
#include <QPainter>

#include "core/foundation/gradient.h"

namespace teclora {

GradientBox::GradientBox(QColor start, QColor end, QWidget* parent)
    : QWidget(parent), start_(start), end_(end) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBox::setColors(QColor start, QColor end) {
    start_ = start;
    end_ = end;
    cache_ = QPixmap();
    update();
}

void GradientBox::resizeEvent(QResizeEvent*) {
    cache_ = QPixmap();
}

void GradientBox::paintEvent(QPaintEvent* event) {
    // The columns do not change down the box: one row is kept and stretched to the height, so the
    // cache costs a row of pixels, not the whole box.
    if (cache_.width() != width() && width() > 0) {
        QImage row(width(), 1, QImage::Format_RGB32);
        const Rgb s{start_.red(), start_.green(), start_.blue()};
        const Rgb e{end_.red(), end_.green(), end_.blue()};
        for (int x = 0; x < width(); ++x) {
            const Rgb c = gradientColumn(s, e, x, width());
            row.setPixel(x, 0, qRgb(c.r, c.g, c.b));
        }
        cache_ = QPixmap::fromImage(row);
    }
    if (cache_.isNull() || height() <= 0) return;
    QPainter p(this);
    const QRect r = event->rect();
    p.drawPixmap(r, cache_, QRect(r.x(), 0, r.width(), 1));
}

}  // namespace teclora

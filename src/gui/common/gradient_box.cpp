#include "gui/common/gradient_box.h"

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

void GradientBox::paintEvent(QPaintEvent*) {
    if (cache_.size() != size() && width() > 0 && height() > 0) {
        // One row of columns, stretched to the height: the columns do not change down the box.
        QImage row(width(), 1, QImage::Format_RGB32);
        const Rgb s{start_.red(), start_.green(), start_.blue()};
        const Rgb e{end_.red(), end_.green(), end_.blue()};
        for (int x = 0; x < width(); ++x) {
            const Rgb c = gradientColumn(s, e, x, width());
            row.setPixel(x, 0, qRgb(c.r, c.g, c.b));
        }
        cache_ = QPixmap::fromImage(row.scaled(width(), height()));
    }
    QPainter p(this);
    p.drawPixmap(0, 0, cache_);
}

}  // namespace teclora

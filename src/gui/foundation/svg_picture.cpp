#include "gui/foundation/svg_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace teclora {

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

SvgPicture::SvgPicture(const QString& file, QWidget* parent) : SvgPicture(parent) {
    load(file);
}

bool SvgPicture::load(const QString& file) {
    file_ = file;
    const bool ok = renderer_.load(file);
    update();
    return ok;
}

void SvgPicture::paintEvent(QPaintEvent*) {
    if (!renderer_.isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, QRectF(rect()));
}

void SvgPicture::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
    e->accept();
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click) emit clicked();
}

void SvgPicture::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

void SvgPicture::leaveEvent(QEvent*) {
    emit mouseLeft();
}

}  // namespace teclora

/*
 * Draws SVG files into pixmaps through two process-wide caches: a hash remembering whether each
 * path parses, and Qt's QPixmapCache keyed by file, size and pixel ratio. SvgPicture stores its
 * file and validity in load() and paints from renderedSvg on every paint event, so a new size is
 * rendered once and later repaints are lookups. Its mouse handlers turn a left press followed by a
 * left release inside the widget into clicked().
 */
#include "gui/foundation/svg_picture.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace teclora {
namespace {

// Whether each file read so far could be drawn: a file is parsed for this only once.
QHash<QString, bool>& drawable() {
    // A function-local static built on first use. Entries are only ever inserted, so a file keeps
    // its first verdict for the whole run.
    static QHash<QString, bool> known;
    return known;
}

}  // namespace

bool isDrawableSvg(const QString& file) {
    const auto found = drawable().constFind(file);
    if (found != drawable().constEnd()) return *found;
    // An empty path is stored as not drawable without creating a renderer.
    const bool ok = !file.isEmpty() && QSvgRenderer(file).isValid();
    drawable().insert(file, ok);
    return ok;
}

QPixmap renderedSvg(const QString& file, QSize size, qreal ratio) {
    if (size.isEmpty() || !isDrawableSvg(file)) return {};
    // A 32x32 request at ratio 2 becomes a 64x64 pixmap under a key ending "32x32@2", kept apart
    // from the ratio 1 entry.
    const QString key =
        QStringLiteral("svg:%1:%2x%3@%4").arg(file).arg(size.width()).arg(size.height()).arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    picture = QPixmap(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QSvgRenderer renderer(file);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

SvgPicture::SvgPicture(const QString& file, QWidget* parent) : SvgPicture(parent) {
    load(file);
}

bool SvgPicture::load(const QString& file) {
    // Only a repeat of the same non-empty file skips update(). An empty name always passes, giving
    // valid_ false and a repaint that draws nothing.
    if (file == file_ && !file.isEmpty()) return valid_;
    file_ = file;
    valid_ = isDrawableSvg(file);
    update();
    return valid_;
}

void SvgPicture::paintEvent(QPaintEvent*) {
    if (!valid_) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, renderedSvg(file_, size(), devicePixelRatioF()));
}

void SvgPicture::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
    e->accept();
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* e) {
    // The press must have begun on this widget; releasing outside only clears pressed_.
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

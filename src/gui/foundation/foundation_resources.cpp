#include "gui/foundation/foundation_resources.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resources live in a static library: the linker keeps them only when something refers to them.
static void registerFoundationResources() {
    Q_INIT_RESOURCE(foundation);
}

namespace teclora {

void initFoundationResources() {
    static const bool done = (registerFoundationResources(), true);
    (void)done;
}

const QCursor& pointingCursor() {
    static const QCursor cursor = [] {
        initFoundationResources();
        QSvgRenderer svg(kPicturePointingHand);
        if (!svg.isValid()) return QCursor(Qt::PointingHandCursor);
        const qreal scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        QPixmap pixmap(QSize(32, 32) * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter, QRectF(0, 0, 32, 32));
        painter.end();
        return QCursor(pixmap, 9, 2);  // the fingertip
    }();
    return cursor;
}

}  // namespace teclora

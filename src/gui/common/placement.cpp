/*
 * Centres a window in the usable area of its screen, falling back to the primary screen, and does
 * nothing when neither exists.
 */
#include "gui/common/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace teclora {

void centerOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace teclora

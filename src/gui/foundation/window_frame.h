// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window manager's frame around a top-level window (its caption bar and borders) as it is on the
// screen now. Asked of the window system each time: QWidget::frameGeometry() keeps a stale frame (or
// none at all) while a window is mapped again after its flags changed.

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace teclora {

// None for a frameless window, or one whose frame is not on the screen yet.
inline QMargins windowFrameMargins(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint) || !window.isVisible() ||
        !window.windowHandle())
        return {};
    const QMargins m = window.windowHandle()->frameMargins();
    return {std::max(0, m.left()), std::max(0, m.top()), std::max(0, m.right()), std::max(0, m.bottom())};
}

// The window with its frame, as a learner sees it.
inline QRect outerGeometry(const QWidget& window) {
    return window.geometry().marginsAdded(windowFrameMargins(window));
}

}  // namespace teclora

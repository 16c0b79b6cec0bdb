// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/window_fade.h"

#include <QGuiApplication>
#include <QVariantAnimation>
#include <QWidget>

namespace teclora {

WindowFade::WindowFade(QWidget& window) : QObject(&window), window_(window) {
    shield_ = new QWidget(&window);
    shield_->setObjectName("InputShield");
    shield_->hide();
}

bool WindowFade::available() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
}

void WindowFade::fitShield() {
    shield_->setGeometry(window_.rect());
}

void WindowFade::run(const std::function<void()>& middle, bool fade) {
    if (!fade) {
        middle();
        return;
    }
    // A non-blocking fade out, the change, a fade in; clicks and keys wait until it is over.
    running_ = true;
    shield_->raise();
    shield_->show();
    if (!animation_) {
        animation_ = new QVariantAnimation(this);
        animation_->setDuration(110);
        connect(animation_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& v) { window_.setWindowOpacity(v.toDouble()); });
    }
    // The opacity follows the one valueChanged connection; each step's end is a single-shot
    // connection that starts the next, so nothing is left connected once the fade is over.
    animation_->setStartValue(1.0);
    animation_->setEndValue(0.0);
    connect(
        animation_, &QVariantAnimation::finished, this,
        [this, middle] {
            middle();
            connect(
                animation_, &QVariantAnimation::finished, this,
                [this] {
                    window_.setWindowOpacity(1.0);
                    shield_->hide();
                    running_ = false;
                },
                Qt::SingleShotConnection);
            animation_->setStartValue(0.0);
            animation_->setEndValue(1.0);
            animation_->start();
        },
        Qt::SingleShotConnection);
    animation_->start();
}

}  // namespace teclora

/*
 * Draws the splash screen and advances its progress strip. Each call of step fills up to fifteen
 * pixels. While it does, it repaints and spins the event loop so the whole fill takes about
 * pacingMs. A row of nine keys lights in proportion to the fill, and the splash closes itself once
 * all kStripWidth pixels are filled.
 */
#include "gui/app/tf_splash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "core/foundation/version.h"

namespace teclora {
namespace {
constexpr int kKeysTop = 108;  // the "loading" row of keys
constexpr int kStripTop = 136;
constexpr int kStripHeight = 5;
}  // namespace

TFSplash::TFSplash(const QString& modeName, int pacingMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      modeName_(modeName),
      pacingMs_(pacingMs) {
    setObjectName("FSplash");
    setFixedSize(401, 190);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred on the primary screen's available area; without a primary screen it keeps its
        // default place.
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TFSplash::step() {
    // 361 / 24 is 15, so 24 steps fill 360 pixels, and a 25th step fills the last pixel and closes
    // the splash.
    const int pixels = kStripWidth / kSteps;  // 15
    // For example, pacingMs 3600 gives 3600 / 24 / 15 = 10 ms per pixel. Under 360 ms it is 0, so
    // there is no waiting and no painting per pixel.
    const int waitPerPixel = pacingMs_ / kSteps / pixels;
    for (int i = 0; i < pixels && progress_ < kStripWidth; ++i) {
        // Keys lit so far are progress * 9 / 361: the first lights at pixel 41 (369 / 361 = 1),
        // and all nine at 361.
        const int litBefore = progress_ * 9 / kStripWidth;
        ++progress_;
        if (waitPerPixel > 0) {
            // The new pixel of the strip, and the row of keys when one more lights.
            const int stripLeft = (width() - kStripWidth) / 2;
            // Paints at once, inside the loop. A newly lit key needs the band from the keys' top
            // to the strip's bottom; otherwise only the new pixel column is painted.
            repaint(progress_ * 9 / kStripWidth != litBefore
                        ? QRect(stripLeft, kKeysTop, kStripWidth, kStripTop + kStripHeight - kKeysTop)
                        : QRect(stripLeft + progress_ - 1, kStripTop, 1, kStripHeight));
            QElapsedTimer t;
            t.start();
            // A paced wait that keeps handling events, so the splash stays drawn and responsive.
            while (t.elapsed() < waitPerPixel)
                QApplication::processEvents(QEventLoop::AllEvents, waitPerPixel);
        }
    }
    // Without pacing, one queued paint shows the whole step.
    if (waitPerPixel == 0) update();
    if (progress_ >= kStripWidth) close();
}

void TFSplash::paintEvent(QPaintEvent*) {
    painted_ = true;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, height());
    bg.setColorAt(0, QColor(0x1F, 0x4F, 0xA8));
    bg.setColorAt(1, QColor(0x08, 0x18, 0x40));
    p.fillRect(rect(), bg);
    p.setPen(QPen(QColor(0xF0, 0xC0, 0x00), 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));

    QFont title("Arial");
    title.setPixelSize(40);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(Qt::black);
    // The black copy, 4 pixels lower and to the right, sits under the yellow one as a shadow.
    p.drawText(QRect(4, 18, width(), 50), Qt::AlignHCenter, "Teclora");
    p.setPen(QColor(0xFF, 0xFF, 0x66));
    p.drawText(QRect(0, 14, width(), 50), Qt::AlignHCenter, "Teclora");

    QFont small("Arial");
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 66, width(), 18), Qt::AlignHCenter, QString::fromLatin1(kVersionText));
    p.drawText(QRect(0, 84, width(), 18), Qt::AlignHCenter, QString::fromLatin1(kBuildText) + " (comp. 9.0)");

    // The "loading" picture: a row of keys that light up as the strip fills.
    for (int k = 0; k < 9; ++k) {
        const QRect key(92 + k * 24, kKeysTop, 20, 16);
        const bool lit = progress_ * 9 / kStripWidth > k;
        p.setPen(QColor(0x90, 0xB0, 0xE0));
        p.setBrush(lit ? QColor(0x00, 0xE0, 0x00) : QColor(0x20, 0x30, 0x60));
        p.drawRoundedRect(key, 3, 3);
    }

    const QRect strip((width() - kStripWidth) / 2, kStripTop, kStripWidth, kStripHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawRect(strip);
    QLinearGradient fill(strip.topLeft(), strip.topRight());
    fill.setColorAt(0, QColor(0x00, 0x80, 0x00));
    fill.setColorAt(1, QColor(0x40, 0xFF, 0x40));
    p.setBrush(fill);
    p.drawRect(QRect(strip.left(), strip.top(), progress_, strip.height()));

    QFont mode("Arial");
    mode.setPixelSize(14);
    mode.setBold(true);
    p.setFont(mode);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 150, width(), 30), Qt::AlignCenter, modeName_);
}

}  // namespace teclora

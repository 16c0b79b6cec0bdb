// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window keeps busy while the learner waits: the timers it runs and the places it repaints.
// Tests ask the timers instead of waiting, and record the region each paint covers.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace teclora::testing {

// The object names of the running timers among `w`'s children at every level, sorted ("?" when a
// timer has no name).
inline QStringList runningTimers(const QObject& w) {
    QStringList names;
    for (const QTimer* t : w.findChildren<QTimer*>()) {
        if (t->isActive()) names << (t->objectName().isEmpty() ? QStringLiteral("?") : t->objectName());
    }
    names.sort();
    return names;
}

// What a window has put on the screen so far (the offscreen platform keeps it), and what a full paint
// of it shows now: the same when repainting piece by piece left nothing stale.
inline QImage onScreen(QWidget& w) {
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
inline QImage fresh(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Records what one widget paints: the union of its paint events' regions and their number.
class PaintRecorder : public QObject {
  public:
    explicit PaintRecorder(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintRecorder() override { widget_->removeEventFilter(this); }

    // Lets every pending repaint happen, then forgets what was painted so far.
    void settle() {
        paintPending();
        painted = {};
        paints = 0;
    }
    // Lets every pending repaint happen.
    static void paintPending() {
        for (int i = 0; i < 3; ++i) {
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    }

    QRegion painted;
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == widget_ && e->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(e)->region();
            ++paints;
        }
        return false;
    }

  private:
    QWidget* widget_;
};

}  // namespace teclora::testing

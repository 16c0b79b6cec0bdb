// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work a window's first paint does not need (opening the sound device, say) waits until that paint
// is done, so the window reaches the screen first.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace teclora {

class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* widget, std::function<void()> work)
        : QObject(widget), widget_(widget), work_(std::move(work)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            widget_->removeEventFilter(this);
            // Queued: it runs once this paint has been drawn and flushed.
            QTimer::singleShot(0, widget_, std::move(work_));
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* widget_;
    std::function<void()> work_;
};

// Runs `work` once, just after the widget's next paint.
inline void afterFirstPaint(QWidget* widget, std::function<void()> work) {
    new AfterFirstPaint(widget, std::move(work));
}

}  // namespace teclora

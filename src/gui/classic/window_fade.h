// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short fade out and in of the whole window around a change of its content (the main menu panel
// opening or closing). While it runs a shield over the window takes the clicks.

#include <QObject>
#include <functional>

class QVariantAnimation;
class QWidget;

namespace teclora {

class WindowFade : public QObject {
  public:
    explicit WindowFade(QWidget& window);

    // Fades need a compositor; the virtual and offscreen displays have none.
    static bool available();
    bool running() const { return running_; }
    // `middle` between a fade out and a fade in when `fade`, else at once. Does not wait.
    void run(const std::function<void()>& middle, bool fade);
    // The shield covers the window as it is now.
    void fitShield();

  private:
    QWidget& window_;
    QWidget* shield_ = nullptr;
    QVariantAnimation* animation_ = nullptr;  // made on the first fade
    bool running_ = false;
};

}  // namespace teclora

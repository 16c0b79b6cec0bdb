// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clickable caption with an icon drawn before it; the caption is underlined while the mouse is
// over it.

#include <QLabel>
#include <functional>

namespace teclora {

class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    enum class Icon { Accept, Cancel };
    ClickLabel(Icon icon, QWidget* parent);
    std::function<void()> onClick;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

  private:
    Icon icon_;
    bool hover_ = false;
};

}  // namespace teclora

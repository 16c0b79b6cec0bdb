// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PanelInferior: the window's bottom strip with the program's name, and at its left end the hidden
// switch between the two appearances (Label4).

#include <QObject>
#include <functional>

class QLabel;
class QWidget;

namespace teclora {

inline constexpr int kFooterHeight = 14;

class FooterStrip : public QObject {
  public:
    explicit FooterStrip(QWidget& window);

    std::function<bool()> busy = [] { return false; };
    std::function<void()> onAppearanceSwitch;

    QWidget* panel() const { return panelInferior_; }
    // Shown or hidden; shown, it lies along `bottom` (its lower edge), `width` wide.
    void place(bool shown, int bottom, int width);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* panelInferior_ = nullptr;
    QLabel* labelInferior_ = nullptr;
    QLabel* label4_ = nullptr;
};

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's widget style: the desktop's own, except that the pictures Qt reads for a menu bar's
// overflow button are read when that button is first drawn, not when the menu bar is made. Reading
// them at once opens every image-format plug-in (gif, jpeg, ico...) before the first window shows.

#include <QProxyStyle>

namespace teclora {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
  public:
    ProgramStyle() = default;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes ProgramStyle the application's style; called once, before the first window is made.
void installProgramStyle();

}  // namespace teclora

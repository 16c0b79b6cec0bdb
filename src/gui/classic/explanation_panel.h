// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PanelExplica: the lesson's name and explanation on a rounded card, with the background logo where
// there is room.

#include <QObject>
#include <vector>

#include "core/classic/window_layout.h"
#include "core/foundation/language.h"

class QLabel;
class QRect;
class QWidget;

namespace teclora {

class RoundedShape;
class SvgPicture;

class ExplanationPanel : public QObject {
  public:
    explicit ExplanationPanel(QWidget& window);

    // The pieces a press on which moves the window, as its caption would.
    std::vector<QWidget*> backgrounds() const;

    void showLesson(const QString& name, const QString& explanation);
    void clear();
    // Placed over `area`; the logo shows when `logoAllowed` and the card is tall enough.
    void place(const QRect& area, bool logoAllowed);
    void applyColours(const AppearanceValues& look);
    void applyLanguage(const Language& language);

  private:
    QWidget* panelExplica_ = nullptr;
    RoundedShape* shapeExplica_ = nullptr;
    QLabel* labelArchivo_ = nullptr;
    QLabel* labelExplica_ = nullptr;
    SvgPicture* imgLogo_ = nullptr;
};

}  // namespace teclora

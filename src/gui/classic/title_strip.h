// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic window's title panels. PanelTitulo: the program's name and picture, the clock and date,
// the minimise/close picture, the menus' labels on the strip with "PAUSA", and the session links with
// the user's name under them. PanelTitulo2: the slim banner of the cork-board menu, whose left edge
// opens the main menu panel. The window places them and says what their clicks do.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/foundation/language.h"

class QAction;
class QDateTime;
class QLabel;
class QLocale;
class QMenu;
class QWidget;

namespace teclora {

class RoundedShape;
class SvgPicture;

// PanelTitulo's height.
inline constexpr int kTitleHeight = 140;

class TitleStrip : public QObject {
  public:
    // `menus` are the menus the strip's labels open, in their order; `pause` is the pause item whose
    // visibility the "PAUSA" label follows.
    TitleStrip(QWidget& window, std::vector<QMenu*> menus, QAction& pause);

    // While it answers true (a fade is running) clicks do nothing.
    std::function<bool()> busy = [] { return false; };
    std::function<void(QMenu* menu, QLabel* label)> onMenu;
    std::function<void()> onPause;
    std::function<void()> onSignUp;
    std::function<void()> onLogIn;
    std::function<void()> onMinimise;
    std::function<void()> onClose;
    std::function<void()> onOpenMainMenu;

    QWidget* panel() const { return panelTitulo_; }
    QWidget* banner() const { return panelTitulo2_; }
    // The pieces a press on which moves the window, as its caption would.
    std::vector<QWidget*> backgrounds() const;

    void applyLanguage(const Language& language, bool loggedIn);
    void setLogInText(const QString& text);
    void setProgramName(const QString& name);
    void showTime(const QDateTime& now, const QLocale& locale);
    // The label under the pointer reads bold and underlined on a white button.
    void hover(QLabel* label, bool on);
    // Lays out PanelTitulo at its present size; `userLabel` is the logged-in user's line (or empty).
    void layout(const QString& userLabel);
    // Lays out PanelTitulo2 at `top`, `width` wide; returns its height.
    int layoutBanner(int top, int width);
    // The window width the strip needs so that its labels do not overlap, in a window now
    // `windowWidth` wide.
    int neededWidth(int windowWidth) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildTitle(QWidget& window);
    void buildMenuLabels();
    void buildSessionLinks();
    void buildBanner(QWidget& window);
    void layoutSessionLinks(const QString& userLabel);
    bool titleLabel(QLabel* label) const;

    std::vector<QMenu*> menus_;
    QAction& pause_;
    QWidget* panelTitulo_ = nullptr;
    QWidget* panelTitulo2_ = nullptr;
    RoundedShape* shapeTitulo_ = nullptr;
    RoundedShape* shapeFranja_ = nullptr;
    QLabel* labelTeclora_ = nullptr;
    QLabel* labelVersion_ = nullptr;
    QLabel* labelFecha_ = nullptr;
    QLabel* labelReloj_ = nullptr;
    SvgPicture* imgTitulo_ = nullptr;
    SvgPicture* imgxmin_ = nullptr;
    SvgPicture* imgBanner_ = nullptr;
    SvgPicture* openMenuEdge_ = nullptr;
    RoundedShape* imgBotoncito_ = nullptr;
    QLabel* labelSignUp_ = nullptr;
    QLabel* labelSeparador_ = nullptr;
    QLabel* labelLogIn_ = nullptr;
    QLabel* labelUsuario_ = nullptr;
    std::vector<QLabel*> titleLabels_;  // LabelMnuUsuarios ... LabelmnuAyuda
    QLabel* labelmnuPausa_ = nullptr;
};

}  // namespace teclora

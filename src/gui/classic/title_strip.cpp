// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/title_strip.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>

#include "core/classic/window_layout.h"
#include "core/foundation/version.h"
#include "gui/classic/classic_widgets.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/windows_color.h"
#include "platform/qt_text.h"

namespace teclora {

// The strip is a child object of the window, so it is destroyed with it. The title panel is built
// before the banner, and `menus_` keeps the order the six menu labels are made in.
TitleStrip::TitleStrip(QWidget& window, std::vector<QMenu*> menus, QAction& pause)
    : QObject(&window), menus_(std::move(menus)), pause_(pause) {
    buildTitle(window);
    buildBanner(window);
}

void TitleStrip::buildTitle(QWidget& window) {
    panelTitulo_ = new QWidget(&window);
    panelTitulo_->setObjectName("PanelTitulo");
    shapeTitulo_ = new RoundedShape(panelTitulo_, "ShapeTitulo", 16);
    shapeTitulo_->setColours(fromWindowsColor(kTitleBrush), fromWindowsColor(kTitlePen));
    shapeFranja_ = new RoundedShape(panelTitulo_, "ShapeFranja", 10);
    shapeFranja_->setColours(fromWindowsColor(kStripBrush), fromWindowsColor(kTitlePen));
    imgTitulo_ = new SvgPicture(QStringLiteral(":/classic/title_art.svg"), panelTitulo_);
    imgTitulo_->setObjectName("ImgTitulo");
    // The art lets mouse events through, so a press on it lands on the panel beneath, which
    // `backgrounds` lists as a piece that moves the window.
    imgTitulo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelTeclora_ =
        makeClassicLabel(panelTitulo_, "LabelTeclora", classicFont("Arial", 38, true), kWindowFontColour);
    labelTeclora_->setText(QStringLiteral("CursoTeclora"));
    labelVersion_ =
        makeClassicLabel(panelTitulo_, "LabelVersion", classicFont("Arial", 12), kWindowFontColour);
    // The version label shows the version and build texts joined by a space; `layout` sets the
    // same text again before measuring it.
    labelVersion_->setText(QString::fromLatin1(kVersionText) + " " + kBuildText);
    labelFecha_ =
        makeClassicLabel(panelTitulo_, "LabelFecha", classicFont("Arial", 15, true), kWindowFontColour);
    labelReloj_ =
        makeClassicLabel(panelTitulo_, "LabelReloj", classicFont("Arial", 26, true), kWindowFontColour);
    imgxmin_ = new SvgPicture(QStringLiteral(":/classic/xmin_normal.svg"), panelTitulo_);
    imgxmin_->setObjectName("Imgxmin");
    imgxmin_->setCursor(Qt::PointingHandCursor);
    // The picture is split at x 27: the pointer's left part shows the minimise art, the rest the
    // close art. The release handler in `eventFilter` uses the same split, and the file is
    // reloaded only when the half changes, not on every move.
    connect(imgxmin_, &SvgPicture::mouseMoved, this, [this](QPoint p) {
        const QString f = p.x() < 27 ? QStringLiteral(":/classic/xmin_minimizar.svg")
                                     : QStringLiteral(":/classic/xmin_cerrar.svg");
        if (imgxmin_->file() != f) imgxmin_->load(f);
    });
    connect(imgxmin_, &SvgPicture::mouseLeft, this,
            [this] { imgxmin_->load(QStringLiteral(":/classic/xmin_normal.svg")); });
    // The filter makes a left release on the picture run `onMinimise` or `onClose`.
    imgxmin_->installEventFilter(this);

    buildMenuLabels();
    buildSessionLinks();
}

void TitleStrip::buildMenuLabels() {
    // One white button shared by all the title labels: `hover` moves it under whichever label the
    // pointer is on and hides it on leave.
    imgBotoncito_ = new RoundedShape(panelTitulo_, "imgBotoncito", 8);
    imgBotoncito_->setColours(Qt::white, fromWindowsColor(kTitlePen));
    imgBotoncito_->hide();
    // This order must match `menus_` and the popup texts in `applyLanguage`, since index i ties
    // label i to menu i and text i. `layout` and `neededWidth` read `menus_[i]` for each label.
    const char* names[] = {"LabelMnuUsuarios", "LabelmnuLecciones", "LabelmnuExamenes",
                           "LabelmnuJuegos",   "LabelmnuOpciones",  "LabelmnuAyuda"};
    for (const char* n : names) {
        QLabel* l = makeClassicLabel(panelTitulo_, n, classicFont("Arial", 16), kWindowFontColour);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        titleLabels_.push_back(l);
    }
    labelmnuPausa_ =
        makeClassicLabel(panelTitulo_, "LabelmnuPausa", classicFont("Arial", 16, true), 0x2626C8);
    labelmnuPausa_->setCursor(Qt::PointingHandCursor);
    labelmnuPausa_->installEventFilter(this);
}

void TitleStrip::buildSessionLinks() {
    // The session links, "Registrarse | Iniciar sesión", and the user's name under them.
    const QFont linkFont = classicFont("Arial", 14, true);
    labelSignUp_ = makeClassicLabel(panelTitulo_, "LabelSignUp", linkFont, kWindowFontColour);
    labelSeparador_ = makeClassicLabel(panelTitulo_, "LabelSeparador", linkFont, kWindowFontColour);
    labelSeparador_->setText(QStringLiteral("|"));
    labelLogIn_ = makeClassicLabel(panelTitulo_, "LabelLogIn", linkFont, kWindowFontColour);
    // Only the two links get the hand cursor and the filter; the separator stays inert.
    for (QLabel* link : {labelSignUp_, labelLogIn_}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    labelUsuario_ =
        makeClassicLabel(panelTitulo_, "LabelUsuario", classicFont("Arial", 14), kWindowFontColour);
    // The user's name stays hidden until `layoutSessionLinks` gets a non-empty name.
    labelUsuario_->hide();
}

void TitleStrip::buildBanner(QWidget& window) {
    panelTitulo2_ = new QWidget(&window);
    panelTitulo2_->setObjectName("PanelTitulo2");
    imgBanner_ = new SvgPicture(QStringLiteral(":/classic/banner.svg"), panelTitulo2_);
    imgBanner_->setObjectName("ImgBanner");
    imgBanner_->setAttribute(Qt::WA_TransparentForMouseEvents);
    openMenuEdge_ = new SvgPicture(QStringLiteral(":/classic/menu_open.svg"), panelTitulo2_);
    openMenuEdge_->setObjectName("PanelAbrirPanelMenuGigante");
    openMenuEdge_->setCursor(Qt::PointingHandCursor);
    // A click on the left edge calls `onOpenMainMenu` when it is set; it does not pass through
    // `busy()`.
    connect(openMenuEdge_, &SvgPicture::clicked, this, [this] {
        if (onOpenMainMenu) onOpenMainMenu();
    });
    panelTitulo2_->hide();
}

std::vector<QWidget*> TitleStrip::backgrounds() const {
    // Presses on these three pieces move the window. The menu labels, links and minimise picture
    // are left out, so their presses reach `eventFilter` instead.
    return {panelTitulo_, panelTitulo2_, labelTeclora_};
}

void TitleStrip::applyLanguage(const Language& lang, bool loggedIn) {
    const auto t = [&lang](Txt id) { return toQString(lang.text(id)); };
    const Txt popups[] = {Txt::MenuSessionPopup, Txt::MenuLessonsPopup, Txt::MenuExamsPopup,
                          Txt::MenuGamesPopup,   Txt::MenuOptionsPopup, Txt::MenuHelpPopup};
    // Each label is resized right after its text changes, so `layout` and `neededWidth` measure
    // the new language's widths.
    for (std::size_t i = 0; i < titleLabels_.size(); ++i) {
        titleLabels_[i]->setText(t(popups[i]));
        titleLabels_[i]->adjustSize();
    }
    labelmnuPausa_->setText(t(Txt::MenuPausePopup).toUpper());
    labelmnuPausa_->adjustSize();
    labelSignUp_->setText(t(Txt::LabelSignUp));
    // The log-in link reads the log-out text while a user is logged in.
    labelLogIn_->setText(t(loggedIn ? Txt::LogOut : Txt::LabelLogIn));
}

void TitleStrip::setLogInText(const QString& text) {
    labelLogIn_->setText(text);
}

void TitleStrip::setProgramName(const QString& name) {
    labelTeclora_->setText(name);
}

void TitleStrip::showTime(const QDateTime& now, const QLocale& locale) {
    // The clock is 24-hour. The date is the day and the locale's month name, for example "5 March"
    // in an English locale.
    labelReloj_->setText(now.toString(QStringLiteral("HH:mm")));
    labelFecha_->setText(locale.toString(now.date(), QStringLiteral("d MMMM")));
}

void TitleStrip::hover(QLabel* label, bool on) {
    QFont f = label->font();
    // The pause label stays bold whether hovered or not; the menu labels are bold only while
    // hovered. `adjustSize` follows because bold text is wider.
    f.setBold(on || label == labelmnuPausa_);
    f.setUnderline(on);
    label->setFont(f);
    label->adjustSize();
    if (on) {
        // The button reaches 7 px past each side and 5 px above and below the label. A 60×20 label
        // at (100, 90) gets a 74×30 button at (93, 85). `stackUnder` keeps the label drawn over
        // it.
        imgBotoncito_->setGeometry(label->x() - 7, label->y() - 5, label->width() + 14, label->height() + 10);
        imgBotoncito_->show();
        imgBotoncito_->stackUnder(label);
    } else {
        imgBotoncito_->hide();
    }
}

void TitleStrip::layout(const QString& userLabel) {
    // Everything is placed from the panel's current width and anchored to the right. With `w` =
    // 1000 the minimise picture sits at x 908, the clock 24 px to its left, and the date under the
    // clock, right-aligned to it.
    const int w = panelTitulo_->width();
    shapeTitulo_->setGeometry(10, 10, w - 20, kTitleHeight - 20);
    shapeFranja_->setGeometry(22, kTitleHeight - 56, w - 44, 36);
    imgTitulo_->setGeometry(30, 18, 90, 60);
    labelTeclora_->adjustSize();
    labelTeclora_->move(132, 26);
    imgxmin_->setGeometry(w - 10 - 14 - 68, 18, 68, 18);
    labelReloj_->adjustSize();
    labelReloj_->move(imgxmin_->x() - 24 - labelReloj_->width(), 16);
    labelFecha_->adjustSize();
    labelFecha_->move(labelReloj_->x() + labelReloj_->width() - labelFecha_->width(),
                      16 + labelReloj_->height());
    const int stripY = shapeFranja_->y();
    // The pause label shows only while the pause action is visible. It sits 23 px inside the title
    // shape's right edge and is centred in the 36 px strip, like the other strip labels.
    labelmnuPausa_->setVisible(pause_.isVisible());
    labelmnuPausa_->move(shapeTitulo_->x() + shapeTitulo_->width() - 23 - labelmnuPausa_->width(),
                         stripY + (36 - labelmnuPausa_->height()) / 2);
    // The row is worked out from each label's width and whether its menu is visible.
    // `titleMenuRow` places them between 20 px after the version and 20 px before the pause label.
    std::vector<int> widths;
    std::vector<bool> visible;
    for (std::size_t i = 0; i < titleLabels_.size(); ++i) {
        widths.push_back(titleLabels_[i]->width());
        visible.push_back(menus_[i]->menuAction()->isVisible());
    }
    const QString version = QString::fromLatin1(kVersionText) + " " + kBuildText;
    labelVersion_->setText(version);
    labelVersion_->adjustSize();
    const int versionLeft = shapeFranja_->x() + 14;
    labelVersion_->move(versionLeft, stripY + (36 - labelVersion_->height()) / 2);
    const std::vector<int> lefts =
        titleMenuRow(widths, visible, versionLeft + labelVersion_->width() + 20, labelmnuPausa_->x() - 20);
    for (std::size_t i = 0; i < titleLabels_.size(); ++i) {
        // A label given a negative left is hidden; the others are moved there and centred in the
        // strip.
        titleLabels_[i]->setVisible(lefts[i] >= 0);
        if (lefts[i] >= 0) titleLabels_[i]->move(lefts[i], stripY + (36 - titleLabels_[i]->height()) / 2);
    }
    // The session links are placed last because they are set from the clock's, date's and program
    // name's final positions.
    layoutSessionLinks(userLabel);
}

void TitleStrip::layoutSessionLinks(const QString& user) {
    // Left of the clock and the date: the separator 5 pixels after "Registrarse", the log-in label 5
    // after the separator, and the user's name under them, cut (whole in its tip) where it is long.
    for (QLabel* l : {labelSignUp_, labelSeparador_, labelLogIn_}) l->adjustSize();
    // The links end 24 px before whichever of the clock or date starts further left, and never
    // start within 16 px of the program name's end.
    const int right = std::min(labelReloj_->x(), labelFecha_->x()) - 24;
    const int nameEnd = labelTeclora_->x() + labelTeclora_->width() + 16;
    const int links = labelSignUp_->width() + 5 + labelSeparador_->width() + 5 + labelLogIn_->width();
    const int top = 22;
    // The links are right-aligned to `right`, but clamped to start no earlier than `nameEnd`. With
    // `right` 700 and links 200 wide they start at 500; with `nameEnd` 550 they start at 550.
    labelSignUp_->move(std::max(nameEnd, right - links), top);
    labelSeparador_->move(labelSignUp_->x() + labelSignUp_->width() + 5, top);
    labelLogIn_->move(labelSeparador_->x() + labelSeparador_->width() + 5, top);
    labelUsuario_->setVisible(!user.isEmpty());
    if (user.isEmpty()) return;
    // The name is elided on the right to the room between `nameEnd` and `right`, never less than
    // zero. The tooltip carries the whole name only when it was cut.
    const QString shown =
        QFontMetrics(labelUsuario_->font()).elidedText(user, Qt::ElideRight, std::max(0, right - nameEnd));
    labelUsuario_->setText(shown);
    labelUsuario_->setToolTip(shown == user ? QString() : user);
    labelUsuario_->adjustSize();
    // The name sits 6 px under the sign-up link, right-aligned to `right` like the links.
    labelUsuario_->move(std::max(nameEnd, right - labelUsuario_->width()), top + labelSignUp_->height() + 6);
}

int TitleStrip::layoutBanner(int top, int width) {
    // A stretched banner: its height follows the width, within reason.
    const int h = std::min(width / 7, 110);
    panelTitulo2_->setGeometry(0, top, width, h);
    // The leftmost 15 px is the open-menu edge; the banner picture fills the rest.
    openMenuEdge_->setGeometry(0, 0, 15, h);
    imgBanner_->setGeometry(15, 0, width - 15, h);
    return h;
}

// Works from the current positions of the labels, so it is meaningful after `layout`. It returns
// the larger of two widths: the menu row's, from `titleStripWidth`, and the session links row's.
// The latter is the program name's end plus 16, the links, 24, and the band the clock, date and
// picture take at the right.
int TitleStrip::neededWidth(int windowWidth) const {
    std::vector<int> widths;
    std::vector<bool> visible;
    for (std::size_t i = 0; i < titleLabels_.size(); ++i) {
        // Measured bold: the label under the pointer is.
        QFont bold = titleLabels_[i]->font();
        bold.setBold(true);
        // Each label is measured bold plus 2 px, so the hovered label, which turns bold, still
        // fits.
        widths.push_back(QFontMetrics(bold).horizontalAdvance(titleLabels_[i]->text()) + 2);
        visible.push_back(menus_[i]->menuAction()->isVisible());
    }
    const int versionLeft = shapeFranja_->x() + 14;
    // The pause label's margin to the window's right edge is passed on. Its width counts only
    // while it is visible.
    const int pauseMargin = windowWidth - labelmnuPausa_->x() - labelmnuPausa_->width();
    int wanted = titleStripWidth(versionLeft, labelVersion_->width(), widths, visible,
                                 labelmnuPausa_->isVisible() ? labelmnuPausa_->width() : 0, pauseMargin);
    // The session links keep clear of the program's name and of the clock and date.
    const int clockBand = windowWidth - std::min(labelReloj_->x(), labelFecha_->x());
    // The links' span is taken from their placed positions: from the sign-up link's left to the
    // log-in link's right.
    const int links = labelLogIn_->x() + labelLogIn_->width() - labelSignUp_->x();
    return std::max(wanted, labelTeclora_->x() + labelTeclora_->width() + 16 + links + 24 + clockBand);
}

bool TitleStrip::titleLabel(QLabel* label) const {
    // Null gives false. Only the pause label and the six menu labels count, not the session links.
    return label && (label == labelmnuPausa_ ||
                     std::find(titleLabels_.begin(), titleLabels_.end(), label) != titleLabels_.end());
}

// Enter and Leave are never consumed. A left press on a menu label or the pause label acts at once
// and is consumed. The minimise picture and the links act on a left release.
bool TitleStrip::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    const bool link = label && (label == labelSignUp_ || label == labelLogIn_);
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
            if (titleLabel(label)) hover(label, event->type() == QEvent::Enter);
            if (link) {
                QFont f = label->font();
                f.setUnderline(event->type() == QEvent::Enter);
                label->setFont(f);
            }
            return false;
        case QEvent::MouseButtonPress: {
            // Presses with other buttons, and any press while `busy()` answers true, pass on
            // untouched.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || busy()) return false;
            if (titleLabel(label)) {
                if (label == labelmnuPausa_) {
                    if (onPause) onPause();
                } else {
                    const auto at = std::find(titleLabels_.begin(), titleLabels_.end(), label);
                    // The label's index in `titleLabels_` picks its menu from `menus_`. The label
                    // is passed along with it.
                    if (onMenu) onMenu(menus_[at - titleLabels_.begin()], label);
                }
                return true;
            }
            // The links act on release; the press must not move the window.
            return link;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() != Qt::LeftButton || busy()) return false;
            // The release is consumed even when the callback is unset.
            const auto run = [](const std::function<void()>& f) {
                if (f) f();
                return true;
            };
            // Below x 27 the release minimises, otherwise it closes, matching the art shown on
            // hover.
            if (watched == imgxmin_) return run(m->position().x() < 27 ? onMinimise : onClose);
            if (watched == labelSignUp_) return run(onSignUp);
            if (watched == labelLogIn_) return run(onLogIn);
            return false;
        }
        default:
            return false;
    }
}

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic/explanation_panel.h"

#include <QLabel>

#include "gui/classic/classic_widgets.h"
#include "gui/common/widget_colours.h"
#include "gui/foundation/svg_picture.h"
#include "gui/foundation/windows_color.h"
#include "platform/qt_text.h"

namespace teclora {
namespace {

// The margin around the rounded shape: half of it on each side, so a panel 400 wide gets a shape
// 380 wide starting at x 10.
constexpr int kExplicaBorder = 20;

}  // namespace

// Every piece is a child of panelExplica_, which belongs to the window, as does this object
// through its QObject parent. Both labels start in colour 0 (black) until applyColours.
ExplanationPanel::ExplanationPanel(QWidget& window) : QObject(&window) {
    panelExplica_ = new QWidget(&window);
    panelExplica_->setObjectName("PanelExplica");
    shapeExplica_ = new RoundedShape(panelExplica_, "ShapeExplica", 16);
    imgLogo_ = new SvgPicture(QStringLiteral(":/classic/logo_background.svg"), panelExplica_);
    imgLogo_->setObjectName("ImgLogoFondo");
    // Presses on the logo fall through to the panel, which is listed among the backgrounds that
    // move the window.
    imgLogo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelArchivo_ = makeClassicLabel(panelExplica_, "LabelArchivo", classicFont("Verdana", 17, true), 0);
    labelExplica_ = makeClassicLabel(panelExplica_, "LabelExplica", classicFont("Verdana", 15), 0);
    labelExplica_->setWordWrap(true);
    labelExplica_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::vector<QWidget*> ExplanationPanel::backgrounds() const {
    return {panelExplica_, labelArchivo_, labelExplica_};
}

void ExplanationPanel::showLesson(const QString& name, const QString& explanation) {
    labelArchivo_->setText(name);
    labelExplica_->setText(explanation);
}

void ExplanationPanel::clear() {
    labelArchivo_->clear();
    labelExplica_->clear();
}

void ExplanationPanel::place(const QRect& area, bool logoAllowed) {
    // Built while the window was already showing: the card is shown here.
    panelExplica_->show();
    panelExplica_->setGeometry(area);
    const int ew = panelExplica_->width();
    const int middle = area.height();
    shapeExplica_->setGeometry(kExplicaBorder / 2, kExplicaBorder / 2, ew - kExplicaBorder,
                               middle - kExplicaBorder);
    // The logo sits 190 px from the right and 150 px from the bottom, 160 by 120, and shows only
    // on cards taller than 220 px.
    imgLogo_->setGeometry(ew - 190, middle - 150, 160, 120);
    imgLogo_->setVisible(logoAllowed && middle > 220);
    labelArchivo_->setGeometry(34, 26, ew - 68, QFontMetrics(labelArchivo_->font()).height());
    // The explanation starts 6 px below the name line and ends 26 px above the bottom. For a 300
    // px card with a 20 px name line it runs from 56 to 274. The max(0, …) clamp keeps very short
    // cards at zero height.
    labelExplica_->setGeometry(34, 30 + labelArchivo_->height() + 6, ew - 68,
                               std::max(0, middle - 62 - labelArchivo_->height()));
}

void ExplanationPanel::applyColours(const AppearanceValues& look) {
    shapeExplica_->setColours(fromWindowsColor(look.explanationBrush), fromWindowsColor(look.explanationPen));
    // Both labels share the explanation's font colour.
    setTextColour(labelExplica_, fromWindowsColor(look.explanationFont));
    setTextColour(labelArchivo_, fromWindowsColor(look.explanationFont));
}

void ExplanationPanel::applyLanguage(const Language& lang) {
    labelExplica_->setToolTip(toQString(lang.text(Txt::PanelLessonExplanations)));
}

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guides/tf_manos.h"

#include "core/foundation/language.h"
#include "core/guides/guide_placement.h"
#include "core/guides/keyboard_layout.h"
#include "gui/guides/guide_host.h"
#include "gui/guides/hands_panel.h"

namespace teclora {

TfManos::TfManos(const Language& language)
    : GuideWindow(Guide::Hands, language, Txt::HandsTitle, "fManos", "LabelManos",
                  QSize(kHandsWidth, kHandsHeight)),
      markers_(clearedHands(false)) {}

TfManos::~TfManos() = default;

// Both panels are children of this window and read `markers_` by reference, so the later
// assignments to `markers_` are what they paint.
void TfManos::buildContent() {
    panelManos_ = new HandsPanelView(markers_, HandsPanel::BothHands, this);
    panelManoDerecha_ = new HandsPanelView(markers_, HandsPanel::RightHand, this);
    layoutContent();
}

void TfManos::layoutContent() {
    // Before the first show there are no panels; this guard lets `ShowRightHandPanel` run earlier.
    if (!panelManos_) return;
    // The right-hand panel sits one pixel higher than the two-hands panel, as it always has.
    panelManos_->move(0, standardCaption() ? 0 : kGuideTitleHeight);
    panelManoDerecha_->move(0, standardCaption() ? 0 : kGuideTitleHeight - 1);
    panelManoDerecha_->setVisible(rightHand_);
    // The right-hand panel lies over the two-hands panel and covers it only while `rightHand_` is
    // set.
    panelManoDerecha_->raise();
    // 191 is the height of the two-hands picture.
    setFixedHeight(contentTop() + 191);
}

GuidePoint TfManos::placement(const GuideRect& classic, const GuideRect& screen) const {
    return handsPlacement(classic, screen, outerSize(), partnerWidth(kKeyboardWidth));
}

void TfManos::FormShow() {
    // Each `MostrarDedo` replaces every marker, so when several courses are visible, the last one
    // with a next character decides what is shown.
    BorrarDedos(false);
    for (const GuideCourse& c : host().visibleCourses()) {
        if (c.nextCharacter) MostrarDedo(*c.nextCharacter, c.fingerColours);
    }
}

void TfManos::MostrarDedo(int letra, bool colorear) {
    markers_ = handsForCharacter(letra, colorear, host().caseMatters());
    markersChanged();
}

void TfManos::BorrarDedos(bool colorear) {
    markers_ = clearedHands(colorear);
    applyTitle();
    markersChanged();
}

void TfManos::markersChanged() {
    // Only the circles that changed are painted; the panel behind keeps count too, so it is right
    // when it comes to the front.
    if (!panelManos_) return;
    panelManos_->markersChanged();
    panelManoDerecha_->markersChanged();
}

void TfManos::ApplyLanguage() {
    applyTitle();
}

void TfManos::ShowRightHandPanel(bool rightHand) {
    rightHand_ = rightHand;
    setClientWidth(rightHand ? kRightHandWidth : kHandsWidth);
    layoutContent();
}

QPoint TfManos::markerCentre(HandMarker id) const {
    const HandsPanelView* panel =
        handMarker(id).panel == HandsPanel::BothHands ? panelManos_ : panelManoDerecha_;
    // Before the first show there is no panel, and the result is (0, 0).
    if (!panel) return {};
    // Converts from the panel's coordinates to the window's.
    return panel->mapTo(this, panel->markerCentre(id));
}

}  // namespace teclora

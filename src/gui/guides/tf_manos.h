// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfManos: the on-screen hands. They mark the finger that strikes the next character; the rules live
// in core/guides.

#include "core/guides/hands_guide.h"
#include "gui/guides/guide_window.h"

namespace teclora {

class HandsPanelView;

class TfManos : public GuideWindow {
    Q_OBJECT
  public:
    explicit TfManos(const Language& language);
    ~TfManos() override;

    // The next character to type (a CP1252 byte; "¶" and 13 are Enter), 0 when nothing is left;
    // `colorear`: the caller's finger-colours option. The marks stay until the next call.
    void MostrarDedo(int letra, bool colorear);
    // Every marker hidden, in its finger colour or the plain colour.
    void BorrarDedos(bool colorear);
    void ApplyLanguage();
    // The right hand alone (the keypad course), with the window's width.
    void ShowRightHandPanel(bool rightHand);

    const HandsView& markers() const { return markers_; }
    bool rightHandShown() const { return rightHand_; }
    // The centre of a marker, in the window's coordinates.
    QPoint markerCentre(HandMarker id) const;

  protected:
    void buildContent() override;
    void FormShow() override;
    void layoutContent() override;
    GuidePoint placement(const GuideRect& classic, const GuideRect& screen) const override;

  private:
    void markersChanged();

    HandsView markers_;
    bool rightHand_ = false;
    HandsPanelView* panelManos_ = nullptr;
    HandsPanelView* panelManoDerecha_ = nullptr;
};

}  // namespace teclora

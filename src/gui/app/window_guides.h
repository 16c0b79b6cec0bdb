// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic window's calls to the on-screen hands and keyboard, onto the two guide windows.

#include "gui/classic/guide_calls.h"

namespace teclora {

class Windows;

// The guide windows are made on the first call that needs them.
class WindowGuides : public GuideCalls {
  public:
    explicit WindowGuides(Windows& windows) : windows_(windows) {}

    void MostrarDedo(unsigned char ch, bool fingerColours) override;
    void ResaltarTecla(unsigned char ch, bool fingerColours) override;
    void setHandsVisible(bool visible) override;
    void setKeyboardVisible(bool visible) override;
    int keyboardHeight() const override;
    void setGuideFrame(const GuideFrame& frame) override;

  private:
    Windows& windows_;
};

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic window's calls to the on-screen hands and keyboard, onto the two guide windows.

#include "gui/classic/guide_calls.h"

namespace teclora {

class TFTeclado;
class TfManos;

class WindowGuides : public GuideCalls {
  public:
    WindowGuides(TFTeclado& keyboard, TfManos& hands) : keyboard_(keyboard), hands_(hands) {}

    void MostrarDedo(unsigned char ch, bool fingerColours) override;
    void ResaltarTecla(unsigned char ch, bool fingerColours) override;
    void setHandsVisible(bool visible) override;
    void setKeyboardVisible(bool visible) override;
    int keyboardHeight() const override;

  private:
    TFTeclado& keyboard_;
    TfManos& hands_;
};

}  // namespace teclora

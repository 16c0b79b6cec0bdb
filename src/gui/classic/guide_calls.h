// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the classic course window talks to the on-screen hands and keyboard: the next character to
// type (0 when nothing is left) with or without finger colours, and their visibility. Until the
// guide windows are connected, the null guides stand in.

#include "gui/guides/guide_host.h"

namespace teclora {

class GuideCalls {
  public:
    virtual ~GuideCalls() = default;
    virtual void MostrarDedo(unsigned char ch, bool fingerColours) = 0;    // the hands
    virtual void ResaltarTecla(unsigned char ch, bool fingerColours) = 0;  // the keyboard
    virtual void setHandsVisible(bool visible) = 0;
    virtual void setKeyboardVisible(bool visible) = 0;
    // The keyboard window's height, which the classic window leaves free below itself.
    virtual int keyboardHeight() const = 0;
    // Their caption style, staying on top and "X", as the window's appearance and variant want.
    virtual void setGuideFrame(const GuideFrame&) {}
};

class NullGuideCalls : public GuideCalls {
  public:
    void MostrarDedo(unsigned char, bool) override {}
    void ResaltarTecla(unsigned char, bool) override {}
    void setHandsVisible(bool) override {}
    void setKeyboardVisible(bool) override {}
    int keyboardHeight() const override { return 0; }
};

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/window_guides.h"

#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"

namespace teclora {

void WindowGuides::MostrarDedo(unsigned char ch, bool fingerColours) {
    hands_.MostrarDedo(ch, fingerColours);
}

void WindowGuides::ResaltarTecla(unsigned char ch, bool fingerColours) {
    keyboard_.ResaltarTecla(ch, fingerColours);
}

void WindowGuides::setHandsVisible(bool visible) {
    hands_.setVisible(visible);
}

void WindowGuides::setKeyboardVisible(bool visible) {
    keyboard_.setVisible(visible);
}

int WindowGuides::keyboardHeight() const {
    return keyboard_.frameGeometry().height();
}

}  // namespace teclora

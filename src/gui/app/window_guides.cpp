// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/window_guides.h"

#include "gui/app/windows.h"

#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"

namespace teclora {

void WindowGuides::MostrarDedo(unsigned char ch, bool fingerColours) {
    windows_.manos().MostrarDedo(ch, fingerColours);
}

void WindowGuides::ResaltarTecla(unsigned char ch, bool fingerColours) {
    windows_.teclado().ResaltarTecla(ch, fingerColours);
}

void WindowGuides::setHandsVisible(bool visible) {
    windows_.manos().setVisible(visible);
}

void WindowGuides::setKeyboardVisible(bool visible) {
    windows_.teclado().setVisible(visible);
}

int WindowGuides::keyboardHeight() const {
    return windows_.teclado().frameGeometry().height();
}

}  // namespace teclora

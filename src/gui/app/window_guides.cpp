// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/window_guides.h"

#include "gui/app/windows.h"
#include "gui/classic/tform1.h"
#include "gui/foundation/window_frame.h"

#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"

namespace teclora {

// Going through the registry accessor means the first call creates both guide windows together if
// neither exists yet.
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

// Gives the keyboard guide's outer height, which is its own height plus the top and bottom frame
// margins. For example, 200 + 30 + 8 = 238 for a 30-pixel caption and an 8-pixel bottom border.
int WindowGuides::keyboardHeight() const {
    const TFTeclado& keyboard = windows_.teclado();
    QMargins frame = windowFrameMargins(keyboard);
    // Its caption bar is not on the screen yet: it will be as tall as the classic window's.
    if (frame.isNull() && keyboard.standardCaption()) frame = windowFrameMargins(windows_.form1());
    return keyboard.height() + frame.top() + frame.bottom();
}

// Both guide windows take the same frame, the keyboard first. Either accessor creates the pair if
// it does not exist yet.
void WindowGuides::setGuideFrame(const GuideFrame& frame) {
    windows_.teclado().setFrame(frame);
    windows_.manos().setFrame(frame);
}

}  // namespace teclora

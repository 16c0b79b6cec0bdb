// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyboard/num_lock.h"

#include <QGuiApplication>

#if __has_include(<X11/XKBlib.h>) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
// Xlib's headers define names (Bool, Status, None...) that clash with Qt's: they come last.
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#define TECLORA_XKB_NUM_LOCK 1
#endif

namespace teclora {
namespace {

class NoNumLock : public NumLock {
  public:
    bool set(bool) override { return false; }
};

#ifdef TECLORA_XKB_NUM_LOCK
class XkbNumLock : public NumLock {
  public:
    explicit XkbNumLock(Display* display) : display_(display) {}

    bool set(bool on) override {
        // The modifier Num Lock is bound to (usually Mod2); none when the keymap has no Num Lock key.
        const unsigned mask = XkbKeysymToModifiers(display_, XK_Num_Lock);
        if (mask == 0) return false;
        XkbStateRec state{};
        if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return false;
        const unsigned wanted = on ? mask : 0;
        if ((state.locked_mods & mask) == wanted) return true;
        if (!XkbLockModifiers(display_, XkbUseCoreKbd, mask, wanted)) return false;
        XFlush(display_);
        return true;
    }

  private:
    Display* display_;
};
#endif

}  // namespace

std::unique_ptr<NumLock> makeSystemNumLock() {
#ifdef TECLORA_XKB_NUM_LOCK
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display* display = x11->display()) return std::make_unique<XkbNumLock>(display);
    }
#endif
    return std::make_unique<NoNumLock>();
}

}  // namespace teclora

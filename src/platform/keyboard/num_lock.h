// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Num Lock, which the keypad course turns on and the other courses off. Under X11 the lock is set
// through XKB; where the platform gives a program no say over it (Wayland, the offscreen platform) the
// keyboard guide asks the learner instead.

#include <memory>

namespace teclora {

class NumLock {
  public:
    virtual ~NumLock() = default;
    // Puts the lock in the wanted state (nothing is sent when it is in it already). False when this
    // platform cannot: the caller then tells the learner.
    virtual bool set(bool on) = 0;
};

// The system's: XKB on an X11 display, else one that cannot.
std::unique_ptr<NumLock> makeSystemNumLock();

}  // namespace teclora

#pragma once
// ModoTrampa: while it is on, every key counts as the expected one. The on-screen keyboard can set it,
// the result pages report it, and every session reset re-reads it from the keys held at that moment.

namespace teclora {

// The program-wide switch, owned by the program context and shared by reference.
struct CheatMode {
    bool on = false;
};

// Keys whose held state the reset reads; the platform answers from the real keyboard.
enum class HeldKey { Control, F12 };

class KeyStateProvider {
  public:
    virtual ~KeyStateProvider() = default;
    virtual bool isHeld(HeldKey key) const = 0;
};

// The combination a learner will not press by accident: Ctrl+F12.
inline bool cheatComboHeld(const KeyStateProvider& keys) {
    return keys.isHeld(HeldKey::Control) && keys.isHeld(HeldKey::F12);
}

}  // namespace teclora

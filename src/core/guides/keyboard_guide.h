// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen keyboard's state: the colour of every key, the character whose keys blink and the
// blink phase, the block shown, and the code word typed by clicking the keys.

#include <array>
#include <string>

#include "core/guides/code_word.h"
#include "core/guides/key_lighting.h"
#include "core/guides/keyboard_layout.h"

namespace teclora {

struct CheatMode;

class KeyboardGuide {
  public:
    explicit KeyboardGuide(CheatMode& cheatMode, int language = 0);

    // The language's captions and geometry; the next request follows the new layout.
    void setLanguage(int language);
    const KeyboardLayout& layout() const { return layout_; }

    // The numeric keypad block instead of the main block (the keypad course).
    void setKeypadShown(bool keypad);
    bool keypadShown() const { return keypad_; }
    KeyBlock shownBlock() const { return keypad_ ? KeyBlock::Keypad : KeyBlock::Main; }

    WindowsColor keyColor(KeyId id) const { return colors_[static_cast<std::size_t>(id)]; }
    // The colour the key has while it is not lit: silver before the first request, else its base colour.
    WindowsColor unlitColor(KeyId id) const;
    bool isLit(KeyId id) const { return keyColor(id) != unlitColor(id); }

    // Every key silver: the window has just been shown and nobody has asked for a key yet.
    void paintNotStarted();
    // Every key in its base colour: its finger's colour, or the plain colour.
    void paintBase(bool coloured);

    // ResaltarTecla: `ch` is the next character to type (a CP1252 byte, 182 and 13 both mean Enter),
    // 0 when nothing is left. Lights its keys at once; the blink phase is left as it is. 0 and a
    // character that lights no key of the shown block stop the blinking.
    void request(int ch, bool coloured, bool caseMatters);
    // The blink timer: the lit phase and the unlit phase of the last request, in turn.
    void tick(bool coloured, bool caseMatters);

    // Whether the blink timer has something to do.
    bool blinking() const { return blinking_; }
    int lastCharacter() const { return last_; }
    bool litPhaseNext() const { return !phaseLit_; }
    bool lastColoured() const { return coloured_; }

    // A key or caption pressed with the mouse (`caption` as written, empty for none). Feeds the code
    // word: Backspace clears it and switches ModoTrampa off, Enter switches it on when the code word
    // was typed. Returns the classic window's hidden switch the key flips: 'W', 'B' or 0.
    char keyPressed(const std::string& caption);

  private:
    void light(int ch, bool caseMatters);

    CheatMode& cheatMode_;
    KeyboardLayout layout_;
    CodeWordBuffer codeWord_;
    std::array<WindowsColor, kKeyCount> colors_{};
    bool keypad_ = false;
    int last_ = 0;           // UltimaTecla
    bool phaseLit_ = false;  // FaseParpadeo: the last tick lit the keys
    bool blinking_ = false;
    bool coloured_ = false;
    bool notStarted_ = false;
    bool caseMatters_ = false;
};

}  // namespace teclora

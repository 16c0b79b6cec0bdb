// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guides/keyboard_guide.h"

#include "core/classic/cheat_mode.h"
#include "core/guides/guide_sets.h"

namespace teclora {

KeyboardGuide::KeyboardGuide(CheatMode& cheatMode, int language)
    : cheatMode_(cheatMode), layout_(language), codeWord_(kCheatCodeWord) {
    // Starts every key at its uncoloured base colour, so colors_ never holds its zero-initialised
    // values and notStarted_ is false until paintNotStarted is called.
    paintBase(false);
}

void KeyboardGuide::setLanguage(int language) {
    layout_ = KeyboardLayout(language);
}

// light() tested the keys against the block shown at that time, so a block switch retests the last
// character with the case rule of that call; with nothing requested (last_ 0), blinking_ is left
// as it is.
void KeyboardGuide::setKeypadShown(bool keypad) {
    if (keypad == keypad_) return;
    keypad_ = keypad;
    // What blinks depends on the block in front.
    if (last_ != 0)
        blinking_ =
            (keysForCharacter(last_, layout_.language(), caseMatters_) & blockKeys(shownBlock())).any();
}

void KeyboardGuide::paintNotStarted() {
    notStarted_ = true;
    colors_.fill(kNotStartedKeyColor);
}

WindowsColor KeyboardGuide::unlitColor(KeyId id) const {
    return notStarted_ ? kNotStartedKeyColor : baseColor(layout_.key(id).finger, coloured_);
}

void KeyboardGuide::paintBase(bool coloured) {
    notStarted_ = false;
    coloured_ = coloured;
    for (const PlacedKey& k : layout_.keys())
        colors_[static_cast<std::size_t>(k.id)] = baseColor(k.finger, coloured);
}

// Only the character's keys are overwritten, so callers repaint the base first to darken keys lit
// by an earlier request.
void KeyboardGuide::light(int ch, bool caseMatters) {
    caseMatters_ = caseMatters;
    const KeySet keys = keysForCharacter(ch, layout_.language(), caseMatters);
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        if (keys.test(i)) colors_[i] = kLitKeyColor;
    }
    blinking_ = (keys & blockKeys(shownBlock())).any();
}

void KeyboardGuide::request(int ch, bool coloured, bool caseMatters) {
    paintBase(coloured);
    if (ch == 0) {
        last_ = 0;
        blinking_ = false;
        return;
    }
    // The end-of-line mark is stored as kEnter, so later ticks and block switches light the Enter
    // keys.
    last_ = ch == kEndOfLineMark ? kEnter : ch;
    light(last_, caseMatters);
}

void KeyboardGuide::tick(bool coloured, bool caseMatters) {
    if (last_ == 0) return;
    paintBase(coloured);
    // If phaseLit_ was false, the keys are painted base and then lit; if it was true, they stay
    // base. request never resets phaseLit_, so a new character can start in either phase.
    if (!phaseLit_) light(last_, caseMatters);
    phaseLit_ = !phaseLit_;
}

char KeyboardGuide::keyPressed(const std::string& caption) {
    // Captions are compared as this layout writes them, so the Backspace and Enter captions follow
    // the language. A "W" or "B" goes into the code word before its letter is returned.
    if (caption == layout_.key(KeyId::Borrar).caption) {
        codeWord_.clear();
        cheatMode_.on = false;
    } else if (caption == layout_.key(KeyId::Intro1).caption) {
        if (codeWord_.matches()) cheatMode_.on = true;
        codeWord_.clear();
    } else {
        codeWord_.append(caption);
    }
    if (caption == "W") return 'W';
    if (caption == "B") return 'B';
    return 0;
}

}  // namespace teclora

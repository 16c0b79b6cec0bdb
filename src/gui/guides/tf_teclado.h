// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFTeclado: the on-screen keyboard. It makes the keys of the next character blink; the rules of which
// keys light live in core/guides.

#include <QTimer>
#include <string>

#include "core/guides/keyboard_guide.h"
#include "gui/guides/guide_window.h"

namespace teclora {

struct CheatMode;
class KeyBlockView;

class TFTeclado : public GuideWindow {
    Q_OBJECT
  public:
    TFTeclado(const Language& language, CheatMode& cheatMode);
    ~TFTeclado() override;

    // The next character to type (a CP1252 byte; "¶" and 13 are Enter), 0 when nothing is left;
    // `colorear`: the caller's finger-colours option.
    void ResaltarTecla(int letra, bool colorear);
    // Every key in its base colour.
    void PintarTeclas(bool colorear);
    // The captions and the language's geometry.
    void ApplyLanguage();
    // The numeric keypad instead of the main block (the keypad course), with the window's width.
    void ShowKeypadBlock(bool keypad);
    // Under the keypad, a hint to switch Num Lock on (where the program cannot do it itself).
    void ShowNumLockHint(bool shown);
    bool numLockHintShown() const { return numLockHint_; }
    // The blink timer's handler.
    void Timer1Timer();
    // A key, caption, block or the title bar pressed with the mouse (`caption` empty off the keys).
    void Panel1MouseDown(const std::string& caption);

    const KeyboardGuide& guide() const { return guide_; }
    QTimer& timer1() { return timer1_; }
    // The centre of a key, in the window's coordinates (its block must be the one shown).
    QPoint keyCentre(KeyId id) const;

  protected:
    void buildContent() override;
    void FormShow() override;
    void layoutContent() override;
    GuidePoint placement(const GuideRect& classic, const GuideRect& screen) const override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    // The colour mode of a tick: that of the last visible course window, else the last request's.
    bool blinkColours() const;
    void keysChanged();

    KeyboardGuide guide_;
    QTimer timer1_;
    KeyBlockView* panelTeclado_ = nullptr;
    KeyBlockView* panelTecladoN_ = nullptr;
    QLabel* labelBloqNumAviso_ = nullptr;
    bool numLockHint_ = false;
};

}  // namespace teclora

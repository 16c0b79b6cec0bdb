// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/guides/tf_teclado.h"

#include <QEvent>
#include <QLabel>

#include "core/foundation/language.h"
#include "core/guides/guide_placement.h"
#include "core/guides/hands_guide.h"
#include "gui/foundation/windows_color.h"
#include "gui/guides/guide_host.h"
#include "gui/guides/keyboard_block.h"
#include "platform/qt_text.h"

namespace teclora {
TFTeclado::TFTeclado(const Language& language, CheatMode& cheatMode)
    : GuideWindow(Guide::Keyboard, language, Txt::KeyboardTitle, "FTeclado", "LabelTeclado",
                  QSize(kKeyboardWidth, kKeyboardHeight)),
      guide_(cheatMode, language.value()) {
    // Stays a member; the parent is set only so that it can be found under the window.
    timer1_.setParent(this);  // findable as the window's timer
    timer1_.setObjectName("Timer1");
    timer1_.setInterval(300);
    // Each tick advances the blink by one step; `keysChanged()` decides whether the timer runs at
    // all.
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

TFTeclado::~TFTeclado() = default;

void TFTeclado::buildContent() {
    // One handler serves both blocks; the caption it gets is empty when the press misses every
    // key.
    const auto pressed = [this](const std::string& caption) { Panel1MouseDown(caption); };
    panelTeclado_ = new KeyBlockView(guide_, KeyBlock::Main, pressed, this);
    panelTecladoN_ = new KeyBlockView(guide_, KeyBlock::Keypad, pressed, this);
    labelBloqNumAviso_ = new QLabel(this);
    labelBloqNumAviso_->setObjectName("LabelBloqNumAviso");
    labelBloqNumAviso_->setWordWrap(true);
    labelBloqNumAviso_->setAlignment(Qt::AlignCenter);
    labelBloqNumAviso_->setFont(guideFont(GuideFont::Arial, 12, true));
    QPalette pal = labelBloqNumAviso_->palette();
    pal.setColor(QPalette::WindowText, fromWindowsColor(0x1A1AB0));  // a dark red: it asks for something
    labelBloqNumAviso_->setPalette(pal);
    labelBloqNumAviso_->setText(toQString(language_.text(Txt::KeypadNumLockHint)));
    layoutContent();
}

void TFTeclado::layoutContent() {
    // Before the first show there are no controls; `ShowKeypadBlock` and `ShowNumLockHint` may
    // still call this.
    if (!panelTeclado_) return;
    // The keypad block sits one pixel higher than the main block, as it always has.
    panelTeclado_->move(0, standardCaption() ? 0 : kMainBlock.top);
    panelTecladoN_->move(0, standardCaption() ? 0 : kKeypadBlock.top);
    // Only one block is visible at a time, and the keypad replaces the main block.
    panelTeclado_->setVisible(!guide_.keypadShown());
    panelTecladoN_->setVisible(guide_.keypadShown());
    // The hint takes a strip under the keypad, which the window grows by.
    const bool hint = numLockHint_ && guide_.keypadShown();
    int hintHeight = 0;
    if (hint) {
        // The label has 4 pixels of margin on each side and sits just under the keypad block; with
        // word wrap its height follows the width. If it needs 30 pixels, the window grows by 34.
        const int width = kKeypadBlock.width - 8;
        hintHeight = labelBloqNumAviso_->heightForWidth(width);
        labelBloqNumAviso_->setGeometry(4, panelTecladoN_->y() + kKeypadBlock.height, width, hintHeight);
        hintHeight += 4;
    }
    labelBloqNumAviso_->setVisible(hint);
    setFixedHeight(contentTop() + kMainBlock.height + hintHeight);
}

GuidePoint TFTeclado::placement(const GuideRect& classic, const GuideRect& screen) const {
    return keyboardPlacement(classic, screen, outerSize(), partnerWidth(kHandsWidth));
}

void TFTeclado::FormShow() {
    // Resets the lights, then requests the next character of each visible course; the closing
    // `keysChanged()` starts the timer if anything blinks.
    guide_.paintNotStarted();
    for (const GuideCourse& c : host().visibleCourses()) {
        if (c.nextCharacter) ResaltarTecla(*c.nextCharacter, c.fingerColours);
    }
    keysChanged();
}

void TFTeclado::hideEvent(QHideEvent* e) {
    GuideWindow::hideEvent(e);
    // Stopping here keeps the timer from ticking while hidden; the next show calls `keysChanged()`
    // through `FormShow`, which starts it again.
    timer1_.stop();
}

void TFTeclado::changeEvent(QEvent* e) {
    GuideWindow::changeEvent(e);
    // Minimising or restoring the window changes `isMinimized()`, so the timer is checked again
    // here.
    if (e->type() == QEvent::WindowStateChange) keysChanged();
}

void TFTeclado::ResaltarTecla(int letra, bool colorear) {
    guide_.request(letra, colorear, host().caseMatters());
    keysChanged();
}

void TFTeclado::PintarTeclas(bool colorear) {
    guide_.paintBase(colorear);
    keysChanged();
}

void TFTeclado::Timer1Timer() {
    guide_.tick(blinkColours(), host().caseMatters());
    keysChanged();
}

// The last visible course's finger-colours option wins; with no course visible, the guide's last
// coloured setting is used.
bool TFTeclado::blinkColours() const {
    const auto courses = host().visibleCourses();
    return courses.empty() ? guide_.lastColoured() : courses.back().fingerColours;
}

void TFTeclado::keysChanged() {
    // Only the keys whose light changed are painted (a hidden block only takes note); the timer runs
    // only while something blinks.
    if (panelTeclado_) {
        panelTeclado_->keysChanged();
        panelTecladoN_->keysChanged();
    }
    // The timer runs only while the window is visible, not minimised, and something blinks.
    const bool run = isVisible() && !isMinimized() && guide_.blinking();
    // `start()` on a running timer restarts its interval, which would delay the blink, so it is
    // called only when the timer is idle.
    if (run && !timer1_.isActive()) timer1_.start();
    if (!run) timer1_.stop();
}

void TFTeclado::ApplyLanguage() {
    // The guide's layout follows the language value, so it must change before the captions are
    // laid out again.
    guide_.setLanguage(language_.value());
    applyTitle();
    if (panelTeclado_) panelTeclado_->relayout();
    // The new hint text may wrap to another height, so the strip under the keypad is laid out
    // again.
    if (labelBloqNumAviso_) {
        labelBloqNumAviso_->setText(toQString(language_.text(Txt::KeypadNumLockHint)));
        layoutContent();
    }
}

void TFTeclado::ShowKeypadBlock(bool keypad) {
    guide_.setKeypadShown(keypad);
    // The keypad alone is narrower than the full keyboard.
    setClientWidth(keypad ? kKeypadBlock.width : kKeyboardWidth);
    layoutContent();
    keysChanged();
}

void TFTeclado::ShowNumLockHint(bool shown) {
    numLockHint_ = shown;
    layoutContent();
}

void TFTeclado::Panel1MouseDown(const std::string& caption) {
    // When the guide returns 'W' or 'B', the host's matching handler runs; any other value does
    // nothing more.
    const char flipped = guide_.keyPressed(caption);
    if (flipped == 'W') host().LabelCond11Click();
    if (flipped == 'B') host().LabelCond22Click();
}

QPoint TFTeclado::keyCentre(KeyId id) const {
    const KeyBlockView* block =
        guide_.layout().key(id).block == KeyBlock::Main ? panelTeclado_ : panelTecladoN_;
    // Before the first show there is no block, and the result is (0, 0).
    if (!block) return {};
    return block->mapTo(this, block->keyCentre(id));
}

}  // namespace teclora

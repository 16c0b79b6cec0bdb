// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TypingKeys: the one translation from Qt's keyboard events to the characters a typing window judges.
// Installed on a window, it hands each typed character to the window's handler: Enter as 13, Backspace
// as 8, Escape as 27, Tab as 9, printable text as its CP1252 byte, and -1 for a character the code page
// lacks. It also makes the window take composed text: on a Spanish layout the accent key followed by
// "o" reaches a widget only as an input-method commit ("ó"), and a widget that does not accept input
// methods never sees it. Tab and Escape are kept from focus moves and from closing a dialog.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/classic/cheat_mode.h"

class QKeyEvent;
class QInputMethodEvent;
class QInputMethodQueryEvent;
class QWidget;

namespace teclora {

// The characters of one key event; empty for keys that type nothing (modifiers, arrows, Delete,
// control combinations).
std::vector<int> typedCharacters(const QKeyEvent& event);
// The characters of an input-method commit (dead keys, compose sequences, input methods).
std::vector<int> typedCharacters(const QInputMethodEvent& event);
// Each character of `text` in the program's code; -1 for one the code page lacks.
std::vector<int> typedCharacters(const QString& text);
// The key of a press or release as the program's handlers name keys (the Windows virtual-key codes:
// 13 Enter, 9 Tab, 16 Shift, 65 to 90 the letters...); 0 for a key without one.
int virtualKey(const QKeyEvent& event);

// Answers an input method's questions for a typing window: a text target without a visible cursor.
void answerInputMethodQuery(QInputMethodQueryEvent& query, const QWidget& window);

// The keys held down, as the key events report them (Control from the modifier state, F12 from its
// own press and release): what a session reset reads for ModoTrampa.
class HeldKeysFromEvents : public KeyStateProvider {
  public:
    void note(const QKeyEvent& event);
    bool isHeld(HeldKey key) const override;

  private:
    bool f12_ = false;
    bool control_ = false;
};

class TypingKeys : public QObject {
    Q_OBJECT
  public:
    using Handler = std::function<void(int ch)>;

    // Filters the events of `window`, which must hold the focus while typing.
    TypingKeys(QWidget* window, Handler handler);

    // Off: the events pass through untouched (while a window is not taking typed text).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void deliver(const std::vector<int>& chars);

    QWidget* window_;
    Handler handler_;
    bool enabled_ = true;
};

// The application-wide filter of a course window: while `window` is the active window, every key
// meant for it or any of its children reaches the handlers, whichever child has the focus. Tab is
// taken at its release (onKeyUp with 9), everything else at its press; a key that types nothing
// (a dead key waiting for its letter, a modifier) is passed on untouched. Menus and dialogs opened
// from the window are windows of their own and keep their keys.
class ApplicationTypingKeys : public QObject {
    Q_OBJECT
  public:
    ApplicationTypingKeys(QWidget* window, TypingKeys::Handler onChar, std::function<void(int)> onKeyUp);
    ~ApplicationTypingKeys() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    const HeldKeysFromEvents& heldKeys() const { return held_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool ours(QObject* watched) const;

    QWidget* window_;
    TypingKeys::Handler onChar_;
    std::function<void(int)> onKeyUp_;
    HeldKeysFromEvents held_;
    bool enabled_ = true;
};

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/foundation/typing_keys.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/qt_text.h"

namespace teclora {

// Works on code points rather than UTF-16 units, so a character outside the Basic Multilingual
// Plane (a surrogate pair in the QString) gives one -1 instead of two entries. Every other
// printable code point goes through qcharToCp1252 as a single QChar.
std::vector<int> typedCharacters(const QString& text) {
    std::vector<int> out;
    for (char32_t u : text.toUcs4()) {
        if (u < 0x20 || u == 0x7F) continue;  // control characters are no typed text
        out.push_back(u > 0xFFFF ? -1 : qcharToCp1252(QChar(static_cast<char16_t>(u))));
    }
    return out;
}

// The four keys with a fixed code are answered from the key alone, before the modifier test, so
// Ctrl+Enter or Shift+Tab still give 13 and 9. Every other key is judged by the text its event
// carries.
std::vector<int> typedCharacters(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return {13};
        case Qt::Key_Backspace:
            return {8};
        case Qt::Key_Escape:
            return {27};
        case Qt::Key_Tab:
        case Qt::Key_Backtab:  // Shift+Tab is a tab all the same
            return {9};
        default:
            break;
    }
    // Ctrl and Meta combinations are commands, not text; AltGr arrives as text of its own.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        // A combination that also holds Alt goes on to its text. Ctrl or Meta without Alt returns
        // an empty list.
        if (!(event.modifiers() & Qt::AltModifier)) return {};
    }
    return typedCharacters(event.text());
}

// Letters and digits return the Qt key unchanged, because Qt's codes for A to Z and 0 to 9 equal
// their ASCII values (Qt::Key_A is 65). The function keys are contiguous in Qt, so F5 gives 112 +
// 4 = 116. Keys not listed here, such as Print or the keypad operators, fall to 0.
int virtualKey(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_NumLock:
            return 144;
        default:
            return 0;
    }
}

// Only the committed string counts. Pre-edit text that is still being composed gives nothing until
// the input method commits it.
std::vector<int> typedCharacters(const QInputMethodEvent& event) {
    return typedCharacters(event.commitString());
}

// Only the properties the query asks for are set. Accepting the event tells Qt the query was
// answered.
void answerInputMethodQuery(QInputMethodQueryEvent& q, const QWidget& window) {
    // Enabled, nothing selected, the pre-edit text placed at the top-left corner.
    const Qt::InputMethodQueries queries = q.queries();
    if (queries & Qt::ImEnabled) q.setValue(Qt::ImEnabled, true);
    if (queries & Qt::ImHints) q.setValue(Qt::ImHints, int(Qt::ImhNoPredictiveText));
    if (queries & Qt::ImCursorRectangle) q.setValue(Qt::ImCursorRectangle, QRect(0, 0, 1, 20));
    if (queries & Qt::ImCursorPosition) q.setValue(Qt::ImCursorPosition, 0);
    if (queries & Qt::ImAnchorPosition) q.setValue(Qt::ImAnchorPosition, 0);
    if (queries & Qt::ImSurroundingText) q.setValue(Qt::ImSurroundingText, QString());
    if (queries & Qt::ImCurrentSelection) q.setValue(Qt::ImCurrentSelection, QString());
    if (queries & Qt::ImFont) q.setValue(Qt::ImFont, window.font());
    q.accept();
}

void HeldKeysFromEvents::note(const QKeyEvent& event) {
    const bool down = event.type() == QEvent::KeyPress;
    // An auto-repeated event keeps F12 held, since holding the key produces release and press
    // pairs flagged as auto-repeat. Only the final real release clears it.
    if (event.key() == Qt::Key_F12) f12_ = down || event.isAutoRepeat();
    // The Control key's own press or release sets the state from the event type. For any other
    // key, the Control state is taken from the modifiers that event carries.
    if (event.key() == Qt::Key_Control) {
        control_ = down;
    } else {
        control_ = event.modifiers() & Qt::ControlModifier;
    }
}

bool HeldKeysFromEvents::isHeld(HeldKey key) const {
    // Any value other than Control reads the F12 state.
    return key == HeldKey::Control ? control_ : f12_;
}

// The window is the filter's parent, so the filter is destroyed with it. WA_InputMethodEnabled
// lets the window receive input-method commits. The filter sits on the window itself, so it sees
// only events sent to the window, not to its children.
TypingKeys::TypingKeys(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    window_->setAttribute(Qt::WA_InputMethodEnabled);
    window_->installEventFilter(this);
}

// Tab and Escape belong to the typing, not to focus moves or a dialog's close: their shortcut
// override is taken.
static bool keepForTyping(QKeyEvent& k) {
    // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary KeyPress instead of
    // matching it against shortcuts. Any other key is left to normal handling.
    if (k.key() != Qt::Key_Tab && k.key() != Qt::Key_Backtab && k.key() != Qt::Key_Escape) return false;
    k.accept();
    return true;
}

// A key shows first in the window typed in: what it changed there is painted and put on the screen
// at once, before the guide windows and the rest of the queued work (each key is timed by the learner
// against this window).
static void showKeyNow(QWidget* window) {
    if (!window->isVisible()) return;
    // sendEvent is synchronous, so the window's pending paint is done before this returns. A
    // hidden window is skipped.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

void TypingKeys::deliver(const std::vector<int>& chars) {
    // The handler runs for each character in order, and then there is one repaint. An empty list,
    // as from an arrow key, repaints nothing.
    for (int ch : chars) handler_(ch);
    if (!chars.empty()) showKeyNow(window_);
}

bool TypingKeys::eventFilter(QObject* watched, QEvent* event) {
    // Events of other objects, and all events while disabled, go to the default handling
    // untouched.
    if (watched != window_ || !enabled_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            return keepForTyping(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            // A KeyPress is consumed even when it types nothing, so while enabled, arrows and
            // modifiers never reach the window's own key handling.
            deliver(typedCharacters(*k));
            return true;
        }
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            deliver(typedCharacters(*im));
            // The event is accepted and consumed even when its commit is empty.
            event->accept();
            return true;
        }
        case QEvent::InputMethodQuery:
            answerInputMethodQuery(*static_cast<QInputMethodQueryEvent*>(event), *window_);
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}

// Installed on the whole application, so it sees events sent to any child of the window. The
// window owns it as its parent, and the destructor takes the filter off the application again.
ApplicationTypingKeys::ApplicationTypingKeys(QWidget* window, TypingKeys::Handler onChar,
                                             std::function<void(int)> onKeyUp)
    : QObject(window), window_(window), onChar_(std::move(onChar)), onKeyUp_(std::move(onKeyUp)) {
    window_->setAttribute(Qt::WA_InputMethodEnabled);
    qApp->installEventFilter(this);
}

ApplicationTypingKeys::~ApplicationTypingKeys() {
    qApp->removeEventFilter(this);
}

// A widget of the window while it is the active one. The window's platform handle (not a widget)
// forwards the same events to the focus widget, so it is left out: each key is seen once.
bool ApplicationTypingKeys::ours(QObject* watched) const {
    // Anything while disabled, outside the active window, or not a widget is refused before the
    // cast to QWidget.
    if (!enabled_ || QApplication::activeWindow() != window_ || !watched->isWidgetType()) return false;
    return static_cast<QWidget*>(watched)->window() == window_;
}

bool ApplicationTypingKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The filter sees every event of the application. All other event types are let through at
    // once, before ours() is consulted.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
        type != QEvent::InputMethod && type != QEvent::InputMethodQuery) {
        return false;
    }
    if (!ours(watched)) return false;
    switch (type) {
        case QEvent::ShortcutOverride:
            return keepForTyping(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            // Held keys are noted on every press that gets this far, Tab and keys that type
            // nothing included.
            held_.note(*k);
            // Every Tab press, auto-repeated ones included, is swallowed so the focus never moves.
            // The single 9 comes from the release below.
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return true;  // taken at release
            const std::vector<int> chars = typedCharacters(*k);
            // A key that types nothing returns false, so the focus widget still gets it, for
            // example a dead key waiting for its letter.
            if (chars.empty()) return false;
            for (int ch : chars) onChar_(ch);
            showKeyNow(window_);
            return true;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            held_.note(*k);
            // Auto-repeated releases are skipped, so holding Tab gives one 9, at the real release.
            // Every other release is left to the widgets.
            if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && !k->isAutoRepeat()) {
                onKeyUp_(9);
                return true;
            }
            return false;
        }
        case QEvent::InputMethod: {
            // Unlike a key press, an input-method commit is consumed even when it carries no
            // characters.
            const std::vector<int> chars = typedCharacters(*static_cast<QInputMethodEvent*>(event));
            for (int ch : chars) onChar_(ch);
            if (!chars.empty()) showKeyNow(window_);
            event->accept();
            return true;
        }
        case QEvent::InputMethodQuery:
            answerInputMethodQuery(*static_cast<QInputMethodQueryEvent*>(event), *window_);
            return true;
        default:
            return false;
    }
}

}  // namespace teclora

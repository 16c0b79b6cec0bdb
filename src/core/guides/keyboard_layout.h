// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// KeyboardLayout: the drawn keyboard as data. Every key of the main block and of the numeric keypad
// with its place, size, finger and caption; the language decides the captions and the few keys that
// differ between the Spanish and the US keyboard (the Enter key, the left Shift, the "<" key).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/guides/fingers.h"
#include "core/guides/guide_geometry.h"

namespace teclora {

// Every key, in drawing order: a later key covers an earlier one where they overlap.
enum class KeyId : int {
    // Main block, row 1
    Primera,
    Key1,
    Key2,
    Key3,
    Key4,
    Key5,
    Key6,
    Key7,
    Key8,
    Key9,
    Key0,
    InterCerrar,
    InterAbrir,
    Borrar,
    // Row 2
    Tab,
    Q,
    W,
    E,
    R,
    T,
    Y,
    U,
    I,
    O,
    P,
    Elevado,
    Asterisco,
    Intro1,
    // Row 3 (Intro2 is the lower part of the Enter key; IntroTapar hides the seam of the Spanish one)
    Bloq,
    A,
    S,
    D,
    F,
    G,
    H,
    J,
    K,
    L,
    Enie,
    Dieresis,
    Cierrallave,
    Intro2,
    IntroTapar,
    // Row 4
    MayIzq,
    Mayor,
    Z,
    X,
    C,
    V,
    B,
    N,
    M,
    PuntoYComa,
    DosPuntos,
    Guion,
    MayDer,
    // Row 5
    CtrlIzq,
    AltIzq,
    Espacio,
    AltDer,
    CtrlDer,
    // Numeric keypad
    BloqNum,
    DivN,
    AsteriscoN,
    MenosN,
    Key7N,
    Key8N,
    Key9N,
    MasN,
    Key4N,
    Key5N,
    Key6N,
    Key1N,
    Key2N,
    Key3N,
    IntroN,
    Key0N,
    PuntoN,
    Count_
};
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyId::Count_);

enum class KeyBlock { Main, Keypad };

// How a caption is written (all in the keyboard font).
enum class CaptionStyle {
    Letter,       // bold 16 px
    Symbol,       // bold 13 px: symbols, digits, key names
    KeypadSmall,  // regular 11 px ("Bloq Num")
    KeypadEnter,  // regular 13 px ("Intro")
    KeypadStar,   // bold 21 px ("*")
};

// One key as it is drawn in a language. Coordinates are those of the key's block.
struct PlacedKey {
    KeyId id{};
    const char* shapeName = "";  // the key's component names, for tests and messages
    const char* labelName = "";
    KeyBlock block = KeyBlock::Main;
    GuideRect rect;
    Finger finger{};
    bool visible = true;  // false where another key covers it in this language
    std::string caption;  // CP1252, as written: "\r" breaks the line, "&&" is one ampersand
    int captionTop = 0;   // top of the caption's first line
    CaptionStyle style = CaptionStyle::Symbol;
};

// Blocks and window, in pixels.
inline constexpr int kKeyboardWidth = 552;  // client width with the main block
inline constexpr int kKeyboardHeight = 208;
inline constexpr int kGuideTitleHeight = 17;  // the custom title bar of both guides
inline constexpr GuideRect kMainBlock{0, 17, 552, 191};
inline constexpr GuideRect kKeypadBlock{0, 16, 161, 193};

class KeyboardLayout {
  public:
    // 0 Spanish, 1 English (anything else reads Spanish).
    explicit KeyboardLayout(int language);

    int language() const { return language_; }
    const std::vector<PlacedKey>& keys() const { return keys_; }
    const PlacedKey& key(KeyId id) const { return keys_[static_cast<std::size_t>(id)]; }

    // The outline of the Enter key as one shape: the Spanish one is an L over rows 2 and 3 (six corners,
    // clockwise from the top left), the US one a wide rectangle on row 3.
    std::vector<GuidePoint> enterOutline() const;
    // Whether `id` is drawn as part of the Enter key's one shape.
    bool isEnterPart(KeyId id) const;

    // The visible key of `block` under a point of the block, the topmost one; the Spanish Enter is one
    // key (Intro1) wherever it is pressed. Count_ when the point is on no key.
    KeyId keyAt(KeyBlock block, int x, int y) const;

  private:
    int language_;
    std::vector<PlacedKey> keys_;
};

// The caption as it is shown: "&&" becomes one ampersand, lines split at "\r".
std::vector<std::string> captionLines(const std::string& caption);

}  // namespace teclora

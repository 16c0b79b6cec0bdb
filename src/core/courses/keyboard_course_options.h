// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard course's options file "CursoTeclora.Teclado.Op.ini": every option the window offers,
// read once at its first show and written whenever one changes.

#include <string>

#include "core/foundation/colored_label_colors.h"
#include "core/foundation/ini_file.h"

namespace teclora {

inline constexpr const char* kKeyboardCourseOptionsFile = "CursoTeclora.Teclado.Op.ini";

// The three ways of showing the text.
enum class KeyboardCourseView { Fixed, Magnifier, Full };

// The magnifier's shapes, in the order of the shape dialog.
enum class MagnifierShape { Rectangle, Square, RoundedRectangle, RoundedSquare, Ellipse, Circle };
inline constexpr int kMagnifierShapeCount = 6;

struct KeyboardCourseFont {
    std::string name = "Courier New";
    int size = 20;  // points: the design's 27 pixels
    WindowsColor color = 16711680;
    bool bold = true;
    bool italic = false;
    bool operator==(const KeyboardCourseFont&) const = default;
};

struct KeyboardCourseOptions {
    bool letterVisible = true;           // LetraResaltada
    bool pointerVisible = true;          // Apuntador
    WindowsColor textColor = 5341520;    // Texto: the model line, the highlighted letter and the pointer
    WindowsColor background = 14811116;  // Fondo: the fixed line
    WindowsColor magnifierLineBackground = 12380662;  // FondoN
    bool fallingLetters = true;                       // EfectoCaida
    KeyboardCourseView view = KeyboardCourseView::Fixed;
    WindowsColor magnifierColor = 65280;      // Lupa Color
    WindowsColor magnifierLetterColor = 255;  // Lupa ColorLetra
    MagnifierShape shape = MagnifierShape::Circle;
    WindowsColor typedPartColor = 8421504;   // TextoLI
    WindowsColor restColor = 168904;         // TextoLD
    WindowsColor fullBackground = 0xFFFFFF;  // FondoTextoCompleto
    KeyboardCourseFont font;
    WindowsColor windowBackground = 0xFFFFFF;  // FondoAplicacion
    WindowsColor labelsColor = 8388608;        // Labeles
    bool keyboardGuide = false;                // TecladoEnPantalla
    bool handsGuide = false;                   // ManosEnPantalla
    bool fingerColours = true;                 // TecladoColorines

    bool operator==(const KeyboardCourseOptions&) const = default;
};

// Each value as stored, the current one where a key is missing or unreadable. A view file with no
// view (or several) ticked keeps the current view; a shape outside 0..5 keeps the current shape.
KeyboardCourseOptions readKeyboardCourseOptions(const IniFile& file, const KeyboardCourseOptions& current);
// Writes the values that differ from `stored` (what the file holds), or every value without it.
// False when the file cannot be written.
bool writeKeyboardCourseOptions(IniFile& file, const KeyboardCourseOptions& options,
                                const KeyboardCourseOptions* stored = nullptr);

}  // namespace teclora

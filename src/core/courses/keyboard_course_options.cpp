// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/courses/keyboard_course_options.h"

#include <array>
#include <tuple>
#include <utility>

namespace teclora {
namespace {

// Each view has its own section with a boolean Valor key; reading takes a view only when exactly
// one is true, and writing always writes all three, so exactly one is.
constexpr std::array<std::pair<const char*, KeyboardCourseView>, 3> kViewSections{{
    {"TextoFijo", KeyboardCourseView::Fixed},
    {"TextoMovil", KeyboardCourseView::Magnifier},
    {"TextoCompleto", KeyboardCourseView::Full},
}};

// Only 0 to 0xFFFFFF, a 24-bit colour, is accepted; a negative or larger number gives back def,
// which the reader passes as the current value.
WindowsColor readColor(const IniFile& f, const char* section, const char* key, WindowsColor def) {
    const int v = f.readInteger(section, key, static_cast<int>(def));
    return v < 0 || v > 0xFFFFFF ? def : static_cast<WindowsColor>(v);
}

// The colour keys, in the order they are written.
template <typename Options>
auto colorKeys(Options& o) {
    // Each entry pairs a section and key with a pointer into o, so the array is valid only while o
    // lives. The pointer type comes from textColor, so every field listed must be a WindowsColor.
    // Reading fills the fields through the pointers, and writing builds two arrays from two option
    // sets and matches them by index.
    return std::array<std::tuple<const char*, const char*, decltype(&o.textColor)>, 11>{{
        {"Texto", "Color", &o.textColor},
        {"Fondo", "Color", &o.background},
        {"FondoN", "Color", &o.magnifierLineBackground},
        {"Lupa", "Color", &o.magnifierColor},
        {"Lupa", "ColorLetra", &o.magnifierLetterColor},
        {"TextoLI", "Color", &o.typedPartColor},
        {"TextoLD", "Color", &o.restColor},
        {"FondoTextoCompleto", "Color", &o.fullBackground},
        {"Font", "Color", &o.font.color},
        {"FondoAplicacion", "Color", &o.windowBackground},
        {"Labeles", "Color", &o.labelsColor},
    }};
}

template <typename Options>
auto switchKeys(Options& o) {
    // The same scheme for the on/off options; every field listed must be a bool.
    return std::array<std::tuple<const char*, const char*, decltype(&o.letterVisible)>, 6>{{
        {"LetraResaltada", "Visible", &o.letterVisible},
        {"Apuntador", "Visible", &o.pointerVisible},
        {"EfectoCaida", "Activado", &o.fallingLetters},
        {"TecladoEnPantalla", "Activado", &o.keyboardGuide},
        {"ManosEnPantalla", "Activado", &o.handsGuide},
        {"TecladoColorines", "Activado", &o.fingerColours},
    }};
}

}  // namespace

// Each read defaults to the current value, so a missing key changes nothing.
KeyboardCourseOptions readKeyboardCourseOptions(const IniFile& f, const KeyboardCourseOptions& current) {
    KeyboardCourseOptions o = current;
    for (auto& [section, key, value] : colorKeys(o)) *value = readColor(f, section, key, *value);
    for (auto& [section, key, value] : switchKeys(o)) *value = f.readBool(section, key, *value);
    int ticked = 0;
    KeyboardCourseView view = current.view;
    for (const auto& [section, v] : kViewSections) {
        // Each view defaults to whether it is the current one, so a file without view keys ticks
        // just the current view. Example: current Fixed and a file holding only TextoMovil
        // Valor=1: TextoFijo defaults to true, two views are ticked, and the view stays Fixed.
        if (f.readBool(section, "Valor", current.view == v)) {
            ++ticked;
            view = v;
        }
    }
    if (ticked == 1) o.view = view;
    const int shape = f.readInteger("Lupa", "Forma", static_cast<int>(current.shape));
    if (shape >= 0 && shape < kMagnifierShapeCount) o.shape = static_cast<MagnifierShape>(shape);
    o.font.name = f.readString("Font", "Name", current.font.name);
    // An empty stored name would leave no font to use, so the current name is kept.
    if (o.font.name.empty()) o.font.name = current.font.name;
    const int size = f.readInteger("Font", "Size", current.font.size);
    // Sizes outside 4 to 200 points keep the current size.
    if (size >= 4 && size <= 200) o.font.size = size;
    o.font.bold = f.readBool("Font", "Negrita", current.font.bold);
    o.font.italic = f.readBool("Font", "Cursiva", current.font.italic);
    return o;
}

bool writeKeyboardCourseOptions(IniFile& f, const KeyboardCourseOptions& options,
                                const KeyboardCourseOptions* stored) {
    // Each key is a rewrite of the whole file: only the changed ones are written.
    KeyboardCourseOptions o = options;
    KeyboardCourseOptions old = stored ? *stored : KeyboardCourseOptions{};
    // Without stored every key counts as changed, so old, the defaults then, is there only for the
    // pointers to bind to.
    const auto changed = [&](const auto& a, const auto& b) { return stored == nullptr || !(a == b); };
    bool ok = true;
    const auto colors = colorKeys(o);
    const auto oldColors = colorKeys(old);
    // ok && write short-circuits: after the first failed write the remaining keys are not
    // attempted, and false is returned.
    for (size_t i = 0; i < colors.size(); ++i) {
        const auto& [section, key, value] = colors[i];
        if (changed(*value, *std::get<2>(oldColors[i])))
            ok = ok && f.writeInteger(section, key, static_cast<int>(*value));
    }
    const auto switches = switchKeys(o);
    const auto oldSwitches = switchKeys(old);
    for (size_t i = 0; i < switches.size(); ++i) {
        const auto& [section, key, value] = switches[i];
        if (changed(*value, *std::get<2>(oldSwitches[i]))) ok = ok && f.writeBool(section, key, *value);
    }
    if (changed(o.view, old.view)) {
        for (const auto& [section, v] : kViewSections) ok = ok && f.writeBool(section, "Valor", o.view == v);
    }
    if (changed(o.shape, old.shape)) ok = ok && f.writeInteger("Lupa", "Forma", static_cast<int>(o.shape));
    if (changed(o.font.name, old.font.name)) ok = ok && f.writeString("Font", "Name", o.font.name);
    if (changed(o.font.size, old.font.size)) ok = ok && f.writeInteger("Font", "Size", o.font.size);
    if (changed(o.font.bold, old.font.bold)) ok = ok && f.writeBool("Font", "Negrita", o.font.bold);
    if (changed(o.font.italic, old.font.italic)) ok = ok && f.writeBool("Font", "Cursiva", o.font.italic);
    return ok;
}

}  // namespace teclora

#pragma once
// The markup of the coloured label and its layout into positioned runs. Tags go between "<" and ">"
// and are compared in upper case: "<" draws a "<"; "/" breaks the line; "B", "I", "U" switch bold,
// italic, underline on and "/B", "/I", "/U" off; "C:" followed by a colour sets the colour ("$" and a
// hexadecimal number, else a name to which "cl" is prefixed: "<C:red>" is clRed). Unknown tags and
// unreadable colours are ignored. Plain text wraps character by character at the rectangle's width.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/colored_label_colors.h"

namespace teclora {

struct LabelStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    WindowsColor color = kClBlack;
    bool operator==(const LabelStyle&) const = default;
};

// One piece of text drawn with one style; (x, y) is its top-left corner in the label.
struct LabelRun {
    int x = 0;
    int y = 0;
    std::string text;  // CP1252
    LabelStyle style;
    bool operator==(const LabelRun&) const = default;
};

// Width in pixels of `text` drawn in `style`.
using LabelMeasure = std::function<int(std::string_view text, const LabelStyle& style)>;

// Lays `markup` out in a rectangle `width` × `height` starting with `initial`; every line is
// `lineHeight` high. Layout stops once a line would start below the rectangle.
std::vector<LabelRun> layoutColoredLabel(std::string_view markup, int width, int height, int lineHeight,
                                         const LabelStyle& initial, const LabelMeasure& measure);

}  // namespace teclora

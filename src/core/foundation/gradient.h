#pragma once
// The horizontal gradients of the program's paint boxes: one-pixel columns, column e of a box
// W pixels wide has each channel = start * (W - 1 - e) div W + end * e div W.

#include <cstdint>

namespace teclora {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline Rgb gradientColumn(Rgb start, Rgb end, int column, int width) {
    if (width <= 0) return start;
    const auto mix = [&](int s, int e) { return s * (width - 1 - column) / width + e * column / width; };
    return {mix(start.r, end.r), mix(start.g, end.g), mix(start.b, end.b)};
}

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the children's course puts a lesson's explanation, and at which size, so all of it shows:
// the largest font, from the design size down, at which the wrapped text fits one of the free areas
// around the hands or the keyboard (the first such area when several do).

#include <functional>
#include <string>
#include <vector>

namespace teclora {

struct FitArea {
    int left = 0, top = 0, width = 0, height = 0;
};

struct ExplanationFit {
    int area = -1;       // index into the areas; -1 when there is none to use
    int pixels = 0;      // font size
    bool whole = false;  // false: even the smallest size leaves lines out (the largest area is used)
};

// `textHeight(pixels, width)`: the height of the text wrapped at `width` in a font of `pixels`.
ExplanationFit fitExplanation(const std::vector<FitArea>& areas, int largestPixels, int smallestPixels,
                              const std::function<int(int pixels, int width)>& textHeight);

// The free areas of the children's stage (stage coordinates): below the picture across the stage, and
// the column to the right of the picture from `top` down. With no picture (`figure` empty) the one
// area is everything below `top`.
std::vector<FitArea> explanationAreas(int stageWidth, int stageHeight, int top, const FitArea& figure);

// The explanation's lines as the label should break them: the source wraps its prose at a fixed
// width, so a line that ends mid-sentence and goes on in small letters joins the next one; the
// heading, sentences and lists keep their own lines. CP1252 in and out; line ends become LF.
std::string reflowExplanation(const std::string& cp1252);

}  // namespace teclora

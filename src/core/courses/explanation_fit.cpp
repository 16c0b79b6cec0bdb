// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/courses/explanation_fit.h"

#include <algorithm>

namespace teclora {
namespace {
constexpr int kMargin = 12;
// Narrower than this a column holds too few words a line to read as text.
constexpr int kNarrowest = 160;
constexpr int kLowest = 24;
}  // namespace

ExplanationFit fitExplanation(const std::vector<FitArea>& areas, int largestPixels, int smallestPixels,
                              const std::function<int(int pixels, int width)>& textHeight) {
    ExplanationFit fit;
    if (areas.empty()) return fit;
    for (int pixels = largestPixels; pixels >= smallestPixels; --pixels) {
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (textHeight(pixels, areas[i].width) <= areas[i].height)
                return {static_cast<int>(i), pixels, true};
        }
    }
    const auto largest = std::max_element(areas.begin(), areas.end(), [](const FitArea& a, const FitArea& b) {
        return a.width * a.height < b.width * b.height;
    });
    return {static_cast<int>(largest - areas.begin()), smallestPixels, false};
}

std::vector<FitArea> explanationAreas(int stageWidth, int stageHeight, int top, const FitArea& figure) {
    std::vector<FitArea> areas;
    const auto add = [&areas](int left, int areaTop, int right, int bottom) {
        if (right - left >= kNarrowest && bottom - areaTop >= kLowest)
            areas.push_back({left, areaTop, right - left, bottom - areaTop});
    };
    const int bottom = stageHeight - kMargin / 2;
    if (figure.width <= 0 || figure.height <= 0) {
        add(kMargin, top, stageWidth - kMargin, bottom);
        return areas;
    }
    add(kMargin, figure.top + figure.height + 4, stageWidth - kMargin, bottom);
    add(figure.left + figure.width + kMargin, top, stageWidth - kMargin, bottom);
    return areas;
}

}  // namespace teclora

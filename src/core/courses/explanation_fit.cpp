// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/courses/explanation_fit.h"

#include <algorithm>

namespace teclora {
namespace {
constexpr int kMargin = 12;
// Narrower than this a column holds too few words a line to read as text.
constexpr int kNarrowest = 160;
// Areas lower than this are dropped.
constexpr int kLowest = 24;
}  // namespace

// Font sizes are tried from the largest down, and for each size the areas in their given order;
// the first fit wins. When nothing fits, the result is the area with the most pixels at the
// smallest size, with its last value false. An empty list gives a default ExplanationFit.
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
    // max_element keeps the first of equal areas, so ties go to the earlier area.
    const auto largest = std::max_element(areas.begin(), areas.end(), [](const FitArea& a, const FitArea& b) {
        return a.width * a.height < b.width * b.height;
    });
    return {static_cast<int>(largest - areas.begin()), smallestPixels, false};
}

// Without a figure there is one area at full width. With a figure there are two candidates: below
// it (4 pixels lower) and to its right. Each is kept only if it is at least kNarrowest wide and
// kLowest high.
std::vector<FitArea> explanationAreas(int stageWidth, int stageHeight, int top, const FitArea& figure) {
    std::vector<FitArea> areas;
    const auto add = [&areas](int left, int areaTop, int right, int bottom) {
        if (right - left >= kNarrowest && bottom - areaTop >= kLowest)
            areas.push_back({left, areaTop, right - left, bottom - areaTop});
    };
    // The bottom keeps half a margin (6 pixels) above the stage's edge.
    const int bottom = stageHeight - kMargin / 2;
    if (figure.width <= 0 || figure.height <= 0) {
        add(kMargin, top, stageWidth - kMargin, bottom);
        return areas;
    }
    add(kMargin, figure.top + figure.height + 4, stageWidth - kMargin, bottom);
    add(figure.left + figure.width + kMargin, top, stageWidth - kMargin, bottom);
    return areas;
}

std::string reflowExplanation(const std::string& cp1252) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const char c = cp1252[i];
        if (c == '\r' || c == '\n') {
            // A CR-LF pair counts as one break.
            if (c == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    // Small letters: a to z and the accented ones of the code page (from 0xDF on).
    const auto small = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b >= 'a' && b <= 'z') || b >= 0xDF;
    };
    // Lines are joined with a space when the line before does not end in . : ; ! ? and the next
    // line starts with a small letter; "Pulse la\rtecla." gives "Pulse la tecla.". The first break
    // and the break after a blank line always stay, and kept breaks are written as "\n".
    std::string out = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& before = lines[i - 1];
        const std::string& line = lines[i];
        const std::size_t last = before.find_last_not_of(' ');
        const bool sentenceEnds = last == std::string::npos ||
                                  std::string_view(".:;!?").find(before[last]) != std::string_view::npos;
        const bool goesOn = i > 1 && !sentenceEnds && !line.empty() && small(line.front());
        out += goesOn ? " " : "\n";
        out += line;
    }
    return out;
}

}  // namespace teclora

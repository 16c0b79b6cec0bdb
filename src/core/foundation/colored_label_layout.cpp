/*
 * Lays coloured-label markup out into positioned runs. The scanner in layoutColoredLabel splits
 * the markup into plain text and tag contents, and a Layout object carries the pen position and
 * the current style between them. Text goes to Layout::text, which wraps it with a binary search
 * on the measure callback, while tags change the style or break the line. Each run records the
 * style in force when it was emitted, and layout stops once a line starts at or below the
 * rectangle's height.
 */
#include "core/foundation/colored_label_layout.h"

#include <algorithm>

#include "core/foundation/cp1252.h"

namespace teclora {
namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(cp1252Upper(static_cast<unsigned char>(c)));
    return out;
}

class Layout {
  public:
    Layout(int width, int height, int lineHeight, const LabelStyle& initial, const LabelMeasure& measure)
        : width_(width),
          height_(height),
          lineHeight_(std::max(lineHeight, 1)),
          style_(initial),
          measure_(measure) {}

    bool full() const { return y_ >= height_; }

    void newLine() {
        x_ = 0;
        y_ += lineHeight_;
    }

    // Draws a run of plain text, wrapping it at the right edge.
    void text(std::string_view run) {
        while (!run.empty() && !full()) {
            const int w = measure_(run, style_);
            if (w <= width_ - x_) {
                emit(run, w);
                return;
            }
            // When nothing fits after text already on the line, nothing is emitted and the rest is
            // retried on a fresh line.
            size_t fit = fittingPrefix(run);
            if (fit == 0 && x_ == 0) fit = 1;  // a character wider than the label still moves on
            if (fit > 0) emit(run.substr(0, fit), measure_(run.substr(0, fit), style_));
            run.remove_prefix(fit);
            newLine();
        }
    }

    void tag(std::string_view content) {
        const std::string t = upper(content);
        if (t == "<") {
            text("<");
        } else if (t == "/") {
            newLine();
        } else if (t == "B" || t == "/B") {
            style_.bold = t[0] != '/';
        } else if (t == "I" || t == "/I") {
            style_.italic = t[0] != '/';
        } else if (t == "U" || t == "/U") {
            style_.underline = t[0] != '/';
        } else if (t.rfind("C:", 0) == 0) {
            // The colour is read from the original content, not the upper-cased copy; name lookup
            // ignores case, so "<c:Red>" also gives clRed.
            const std::string_view rest = content.substr(2);
            const auto color = (!rest.empty() && rest.front() == '$')
                                   ? windowsColorFromText(rest)
                                   : windowsColorFromName("cl" + std::string(rest));
            if (color) style_.color = *color;
        }
    }

    std::vector<LabelRun> runs;

  private:
    size_t fittingPrefix(std::string_view run) const {
        size_t lo = 0, hi = run.size();
        while (lo < hi) {
            // Rounding mid up keeps the search moving when lo and hi are adjacent; it relies on a
            // prefix never getting narrower as it grows. With 10-pixel characters and 45 pixels
            // left, it settles on 4.
            const size_t mid = (lo + hi + 1) / 2;
            if (measure_(run.substr(0, mid), style_) <= width_ - x_)
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    }

    void emit(std::string_view run, int w) {
        runs.push_back({x_, y_, std::string(run), style_});
        x_ += w;
    }

    int width_, height_, lineHeight_;
    int x_ = 0, y_ = 0;
    LabelStyle style_;
    const LabelMeasure& measure_;
};

}  // namespace

std::vector<LabelRun> layoutColoredLabel(std::string_view markup, int width, int height, int lineHeight,
                                         const LabelStyle& initial, const LabelMeasure& measure) {
    Layout layout(width, height, lineHeight, initial, measure);
    size_t i = 0;
    while (i < markup.size() && !layout.full()) {
        const size_t open = markup.find('<', i);
        if (open != i) {
            // Text up to the next "<", or all the rest when there is none, is handed over in one
            // piece to be wrapped.
            layout.text(markup.substr(i, open == std::string_view::npos ? std::string_view::npos : open - i));
            if (open == std::string_view::npos) break;
            i = open;
            continue;
        }
        // "<<>" is the tag "<": the closing bracket is searched after the tag's first character.
        const size_t close = markup.find('>', open + 2);
        if (close == std::string_view::npos || (markup.size() > open + 1 && markup[open + 1] == '>')) {
            if (markup.size() > open + 1 && markup[open + 1] == '>') {  // "<>": an empty tag, ignored
                i = open + 2;
                continue;
            }
            // An unclosed "<" is ordinary text.
            layout.text(markup.substr(open));
            break;
        }
        layout.tag(markup.substr(open + 1, close - open - 1));
        i = close + 1;
    }
    return std::move(layout.runs);
}

}  // namespace teclora

#include "core/foundation/message_box_layout.h"

#include <algorithm>

namespace teclora {

MessageBoxLayout layoutMessageBox(int textWidth, int textHeight, bool question) {
    MessageBoxLayout l;
    const int inner = kMessageBorder;  // offset of the inner panel in the client area
    l.text = {inner + kMessageTextLeft, inner + kMessageTextTop, textWidth, textHeight};
    const int boxWidth = question ? kMessageAnswerWidth : kMessagePlaceholderWidth;
    const int boxHeight = question ? kMessageAnswerHeight : kMessagePlaceholderHeight;
    l.clientWidth = std::max(textWidth, boxWidth) + 2 * kMessageBorder + 2 * kMessageTextLeft;
    // The buttons sit one button height below the text, centred.
    const int top = kMessageTextTop + textHeight + boxHeight;  // in the inner panel
    const BoxRect box{(l.clientWidth - boxWidth) / 2, inner + top, boxWidth, boxHeight};
    l.clientHeight = top + boxHeight + 2 * kMessageBorder + kMessageTextTop;
    if (question) {
        l.answerPanel = box;
    } else {
        l.placeholder = box;
        l.okPicture = {box.left, box.top, kMessageOkWidth, kMessageOkHeight};
        l.hoverFrame = {box.left - kMessageHoverGap, box.top - kMessageHoverGap,
                        kMessageOkWidth + 2 * kMessageHoverGap, kMessageOkHeight + 2 * kMessageHoverGap};
    }
    return l;
}

namespace {

// Length of the longest prefix of `s` that fits in `width` (0 when not even one character does).
size_t fittingPrefix(std::string_view s, int width, const TextMeasure& measure) {
    size_t lo = 0, hi = s.size();
    while (lo < hi) {  // widths grow with the length: binary search
        const size_t mid = (lo + hi + 1) / 2;
        if (measure(s.substr(0, mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

void wrapParagraph(std::string_view p, int width, const TextMeasure& measure, std::vector<std::string>& out) {
    if (p.empty()) {
        out.emplace_back();
        return;
    }
    while (!p.empty()) {
        if (measure(p) <= width) {
            out.emplace_back(p);
            return;
        }
        size_t fit = fittingPrefix(p, width, measure);
        // Break after the last space inside the part that fits, keeping that space on the line; the
        // spaces right after it hang off the line's end too.
        size_t cut = std::string_view::npos;
        for (size_t i = std::min(fit, p.size() - 1) + 1; i-- > 0;) {
            if (p[i] == ' ') {
                cut = i;
                break;
            }
        }
        size_t next;
        if (cut != std::string_view::npos && cut > 0) {
            next = cut + 1;
            while (next < p.size() && p[next] == ' ') ++next;
        } else {
            // One word wider than the memo: cut it at the last character that fits (at least one).
            next = std::max<size_t>(fit, 1);
            cut = next;
        }
        std::string line(p.substr(0, next));
        while (!line.empty() && line.back() == ' ' && measure(line) > width) line.pop_back();
        out.push_back(std::move(line));
        p.remove_prefix(next);
    }
}

}  // namespace

std::vector<std::string> wrapMessageText(std::string_view text, int width, const TextMeasure& measure) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        const size_t eol = text.find_first_of("\r\n", start);
        wrapParagraph(
            text.substr(start, eol == std::string_view::npos ? std::string_view::npos : eol - start), width,
            measure, lines);
        if (eol == std::string_view::npos) break;
        start = eol + ((text[eol] == '\r' && eol + 1 < text.size() && text[eol + 1] == '\n') ? 2 : 1);
        if (start == text.size()) break;  // a final line break adds no empty line
    }
    return lines;
}

std::string messageShownText(const std::vector<std::string>& lines) {
    std::string shown;
    for (const auto& line : lines) {
        shown += '\n';
        shown += line;
    }
    return shown;
}

}  // namespace teclora

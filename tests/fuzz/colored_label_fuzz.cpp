// SPDX-License-Identifier: GPL-3.0-or-later
// The coloured label: any markup lays out inside its rectangle, and typed text written with
// labelLiteral draws exactly what was typed.
#include <string>
#include <vector>

#include "core/foundation/colored_label_layout.h"
#include "core/foundation/colored_label_markup.h"
#include "harness.h"

using namespace teclora;
using teclora::fuzz::require;

namespace {

// Every character has a width of its own; bold ones are wider. Monotonic, as real fonts are.
int measure(std::string_view text, const LabelStyle& style) {
    int width = 0;
    for (const char c : text) width += 1 + static_cast<unsigned char>(c) % 7 + (style.bold ? 1 : 0);
    return width;
}

std::string drawn(const std::vector<LabelRun>& runs) {
    std::string out;
    for (const auto& run : runs) out += run.text;
    return out;
}

}  // namespace

TECLORA_FUZZ_HARNESS(colored_label) {
    fuzz::InputPieces pieces(input);
    const int width = pieces.flags() * 2;
    const int height = pieces.flags() * 4;
    const int lineHeight = pieces.flags() % 32;
    const std::string_view markup = pieces.next();

    for (const auto& run : layoutColoredLabel(markup, width, height, lineHeight, {}, measure)) {
        require(!run.text.empty(), "an empty run");
        require(run.x >= 0 && run.y >= 0 && run.y < height, "a run outside the label");
        // Only a character wider than the whole label may stick out, alone at the start of a line.
        require(run.x + measure(run.text, run.style) <= width || (run.x == 0 && run.text.size() == 1),
                "a run past the label's right edge");
    }

    // Typed text as data: whatever it holds, the label draws its visible characters and nothing else.
    const std::string_view typed = pieces.next();
    std::string visible;
    for (const char c : typed)
        visible.push_back(static_cast<char>(visibleTypedChar(static_cast<unsigned char>(c))));
    const int tall = static_cast<int>(typed.size() + 1) * 8;
    require(drawn(layoutColoredLabel(labelLiteral(typed), width + 1, tall, 1, {}, measure)) == visible,
            "escaped typed text is not drawn as typed");
    std::string marked;
    for (const char c : typed) marked += markedKey(static_cast<unsigned char>(c), c % 2 == 0);
    require(drawn(layoutColoredLabel(marked, 10000, tall, 1, {}, measure)) == visible,
            "marked typed keys are not drawn as typed");
}

/*
 * Holds each generator box's range and turns the box's text into a number clamped to that range.
 * generatorNumberOnExit gives the text to write back and generatorNumberValue the number itself;
 * for an empty box they differ.
 */
#include "core/content/generator_inputs.h"

#include <algorithm>
#include <optional>

#include "core/foundation/number_parse.h"

namespace teclora {

GeneratorRange generatorRange(GeneratorNumber number) {
    switch (number) {
        case GeneratorNumber::Letters:
            return {1, 10, 5};
        case GeneratorNumber::Words:
            return {1, 20, 10};
        case GeneratorNumber::Lines:
            return {1, 30, 10};
    }
    // Reached only for a value outside the three enumerators.
    return {1, 10, 5};
}

bool generatorNumberKeyAccepted(char key) {
    // Digits and 8 (backspace) are accepted, so a sign cannot be typed.
    return (key >= '0' && key <= '9') || key == 8;
}

namespace {

// The box's number, a too-large one kept above every maximum; nothing when it holds no number.
std::optional<int> boxValue(std::string_view text) {
    // Saturation turns a huge entry into a value above every maximum, so "99999999999" in the
    // Words box clamps to 20.
    return parseInt(text, {.saturate = true});
}

}  // namespace

std::string generatorNumberOnExit(GeneratorNumber number, std::string_view text) {
    const GeneratorRange range = generatorRange(number);
    const std::optional<int> value = boxValue(text);
    // An empty box becomes its whenEmpty value, for example "10" for Words.
    if (!value) return std::to_string(range.whenEmpty);
    return std::to_string(std::clamp(*value, range.minimum, range.maximum));
}

int generatorNumberValue(GeneratorNumber number, std::string_view text) {
    const GeneratorRange range = generatorRange(number);
    const std::optional<int> value = boxValue(text);
    // Here an empty box counts as the minimum (1 for Words), not whenEmpty.
    if (!value) return range.minimum;
    return std::clamp(*value, range.minimum, range.maximum);
}

}  // namespace teclora

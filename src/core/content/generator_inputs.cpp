#include "core/content/generator_inputs.h"

#include <algorithm>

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
    return {1, 10, 5};
}

bool generatorNumberKeyAccepted(char key) {
    return (key >= '0' && key <= '9') || key == 8;
}

namespace {

// The digits as a number, saturated well above every maximum; -1 without digits.
long digitsValue(std::string_view text) {
    long value = -1;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return -1;
        value = std::min<long>((value < 0 ? 0 : value) * 10 + (ch - '0'), 1000000);
    }
    return value;
}

}  // namespace

std::string generatorNumberOnExit(GeneratorNumber number, std::string_view text) {
    const GeneratorRange range = generatorRange(number);
    if (text.empty()) return std::to_string(range.whenEmpty);
    const long value = digitsValue(text);
    if (value < 0) return std::to_string(range.whenEmpty);
    return std::to_string(std::clamp<long>(value, range.minimum, range.maximum));
}

int generatorNumberValue(GeneratorNumber number, std::string_view text) {
    const GeneratorRange range = generatorRange(number);
    const long value = digitsValue(text);
    if (value < 0) return range.minimum;
    return static_cast<int>(std::clamp<long>(value, range.minimum, range.maximum));
}

}  // namespace teclora

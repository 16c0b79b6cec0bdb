#pragma once
// The lesson generator's three number boxes: which keys they take and the value they keep when the
// focus leaves them.

#include <string>
#include <string_view>

namespace teclora {

// The letters box and the sequence box take at most this many characters.
inline constexpr int kGeneratorTextMaxLength = 100;

enum class GeneratorNumber { Letters, Words, Lines };

struct GeneratorRange {
    int minimum;
    int maximum;
    int whenEmpty;  // the value an emptied box gets back (its scroll bar moves to it)
};

// Letters per word 1..10 (empty: 5), words per line 1..20 (empty: 10), lines 1..30 (empty: 10).
GeneratorRange generatorRange(GeneratorNumber number);

// Only the digits and Backspace (8) reach the boxes.
bool generatorNumberKeyAccepted(char key);

// The box's text after it loses the focus: the empty value when empty, else clamped to the range
// (leading zeros and all: "0" -> "1", "99" -> "30" for lines).
std::string generatorNumberOnExit(GeneratorNumber number, std::string_view text);

// The number a box holds, as the generator reads it (the range minimum when it holds no number).
int generatorNumberValue(GeneratorNumber number, std::string_view text);

}  // namespace teclora

#pragma once
// The letter sets of the lesson generator, worked out from the letters the learner typed, and the
// checks made before a theme is generated.

#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/text_table.h"

namespace teclora {

struct GeneratorLetters {
    // The typed letters without their spaces (accented letters, digits and signs count).
    std::string letters;
    // Letters whose lower case is a, e, i, o or u, in order, repeats kept, in their typed case.
    std::string vowels;
    // Letters A to Z (either case) that are not vowels, in order, repeats kept.
    std::string consonants;
};

GeneratorLetters deriveGeneratorLetters(std::string_view typed);

// The error messages shown before generating, in the order they are shown; empty when the theme can
// be generated. Empty letters (or only spaces): "El texto está vacio". With consonants-and-vowels
// on, a missing vowel and a missing consonant each add their message.
std::vector<Txt> generatorProblems(std::string_view typed, bool consonantVowel);

// Only the consonant-and-vowel messages, as shown when the option box is clicked.
std::vector<Txt> consonantVowelProblems(const GeneratorLetters& sets, bool consonantVowel);

}  // namespace teclora

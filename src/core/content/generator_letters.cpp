/*
 * Splits the typed letters into three strings in one pass, and turns missing sets into the
 * messages shown before generating. generatorProblems works the sets out itself, while
 * consonantVowelProblems takes sets already worked out, as the option box click needs.
 */
#include "core/content/generator_letters.h"

namespace teclora {

namespace {

bool isAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isVowel(unsigned char c) {
    switch (c) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U':
            return true;
        default:
            return false;
    }
}

}  // namespace

GeneratorLetters deriveGeneratorLetters(std::string_view typed) {
    GeneratorLetters sets;
    // One pass sorts each character. The vowel test comes first, so a vowel never lands among the
    // consonants, and characters outside A to Z go only to letters. For example, "ab 1" gives
    // letters "ab1", vowels "a" and consonants "b".
    for (char ch : typed) {
        const auto c = static_cast<unsigned char>(ch);
        if (c != ' ') sets.letters.push_back(ch);
        if (isVowel(c))
            sets.vowels.push_back(ch);
        else if (isAsciiLetter(c))
            sets.consonants.push_back(ch);
    }
    return sets;
}

std::vector<Txt> consonantVowelProblems(const GeneratorLetters& sets, bool consonantVowel) {
    std::vector<Txt> problems;
    // With the option off no check is made, so letters without vowels or consonants pass.
    if (!consonantVowel) return problems;
    // The vowel message is pushed first, so it is shown before the consonant one.
    if (sets.vowels.empty()) problems.push_back(Txt::GeneratorNeedVowel);
    if (sets.consonants.empty()) problems.push_back(Txt::GeneratorNeedConsonant);
    return problems;
}

std::vector<Txt> generatorProblems(std::string_view typed, bool consonantVowel) {
    const GeneratorLetters sets = deriveGeneratorLetters(typed);
    // Letters made only of spaces leave nothing to draw from: treated as empty.
    if (sets.letters.empty()) return {Txt::GeneratorTextEmpty};
    return consonantVowelProblems(sets, consonantVowel);
}

}  // namespace teclora

/*
 * Draws random characters and builds words, lines and themes from them, each level calling the one
 * below. Every word reads the options member and the sets stored by setLetters. Without an earlier
 * setLetters call the sets are empty, and consonant-vowel words fall back to the plain letters.
 * All randomness comes from the RandomGenerator reference given at construction, shared with its
 * owner.
 */
#include "core/content/generator_theme.h"

#include <algorithm>

#include "core/foundation/cp1252.h"

namespace teclora {

namespace {

char upperAsciiLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

}  // namespace

char ThemeGenerator::GenerarLetra(std::string_view source) {
    if (source.empty()) return 0;
    return source[static_cast<std::size_t>(random_.below(static_cast<int>(source.size())))];
}

std::string ThemeGenerator::GenerarPalabra(std::string_view letters, bool insert, int length,
                                           std::string_view sequence) {
    std::string_view oddSource = letters;
    std::string_view evenSource = letters;
    if (options.consonantVowel) {
        // A set left empty (the box ticked over letters without vowels or consonants) falls back to
        // the letters, so a caller never gets words with holes.
        if (!sets_.consonants.empty()) oddSource = sets_.consonants;
        if (!sets_.vowels.empty()) evenSource = sets_.vowels;
    }

    std::string word;
    word.reserve(static_cast<std::size_t>(std::max(length, 0)) + sequence.size());
    // Positions are counted down from the end: odd k draws a consonant, even k a vowel. For length
    // 5 (k = 5, 4, 3, 2, 1) this gives C V C V C. For length 4 it gives V C V C, which the
    // reversal below turns into C V C V, so consonant-vowel words start with a consonant.
    for (int k = length; k >= 1; --k) {
        char ch = GenerarLetra(k % 2 == 1 ? oddSource : evenSource);
        // A 0 comes only from an empty source, which means `letters` is empty; the position is
        // skipped and the word comes out shorter.
        if (ch == 0) continue;
        // Capitals are mixed in before the reversal and before the first-capital step, so the
        // first letter may already be upper case.
        if (options.mixedCapitals && 1 + random_.below(9) <= 2) ch = upperAsciiLetter(ch);
        word.push_back(ch);
    }
    if (options.consonantVowel && length % 2 == 0) std::reverse(word.begin(), word.end());
    if (options.firstCapital && !word.empty()) word[0] = upperAsciiLetter(word[0]);
    if (insert) {
        // The position is one past a drawn offset and is clamped to the word's size, so a word
        // shortened by skipped positions still gets the sequence, at its end.
        const auto at = static_cast<std::size_t>(random_.below(length)) + 1;
        word.insert(std::min(at, word.size()), sequence);
    }
    return std::string(trimBlanks(word));
}

std::string ThemeGenerator::GenerarLinea(std::string_view letters, bool insert, int length, int words,
                                         std::string_view sequence) {
    std::string line;
    for (int i = 0; i < words; ++i) {
        // Spaces go only between words; an empty word still adds its separator, so inner double
        // spaces can occur and only the ends are trimmed.
        if (i > 0) line.push_back(' ');
        line += GenerarPalabra(letters, insert, length, sequence);
    }
    return std::string(trimBlanks(line));
}

std::vector<std::string> ThemeGenerator::GenerarTema(std::string_view letters, bool insert, int length,
                                                     int words, int lines, std::string_view sequence) {
    std::vector<std::string> theme;
    theme.reserve(static_cast<std::size_t>(std::max(lines, 0)));
    for (int i = 0; i < lines; ++i) theme.push_back(GenerarLinea(letters, insert, length, words, sequence));
    return theme;
}

}  // namespace teclora

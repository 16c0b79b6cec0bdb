#pragma once
// The lesson generator's routines: random letters, words, lines and whole themes. They follow the
// generator window's three option boxes and the consonant and vowel sets last worked out from its
// letters, whoever calls them (the Personal Trainer draws its lines here too), so one instance lives
// as long as the generator window.

#include <string>
#include <string_view>
#include <vector>

#include "core/content/generator_letters.h"
#include "core/foundation/random.h"

namespace teclora {

struct GeneratorOptions {
    bool consonantVowel = false;  // CheckCV: consonants followed by vowels
    bool firstCapital = false;    // CheckCapMay: first letter of each word in capitals
    bool mixedCapitals = false;   // CheckMay: capitals mixed with small letters
};

class ThemeGenerator {
  public:
    explicit ThemeGenerator(RandomGenerator& random) : random_(random) {}

    GeneratorOptions options;

    // Works out the letter sets from the typed letters (done on every generation and option click).
    void setLetters(std::string_view typed) { sets_ = deriveGeneratorLetters(typed); }
    const GeneratorLetters& sets() const { return sets_; }

    // One character drawn uniformly from `source`; 0 when the source is empty.
    char GenerarLetra(std::string_view source);

    // One word of `length` characters drawn from `letters` (or, with consonants-and-vowels on, from
    // the consonant and vowel sets), with `sequence` inserted after a random character when `insert`
    // is set.
    std::string GenerarPalabra(std::string_view letters, bool insert, int length, std::string_view sequence);

    // `words` words joined by single spaces, trimmed.
    std::string GenerarLinea(std::string_view letters, bool insert, int length, int words,
                             std::string_view sequence);

    // `lines` lines of GenerarLinea.
    std::vector<std::string> GenerarTema(std::string_view letters, bool insert, int length, int words,
                                         int lines, std::string_view sequence);

  private:
    RandomGenerator& random_;
    GeneratorLetters sets_;
};

}  // namespace teclora

/*
 * Maps CP1252 characters to error counters and turns the tally into its stored text and its
 * report. tallyAlphabet fixes the counter order, and buildIndex inverts it once into a 256-entry
 * table, so tallyIndex is a single lookup that gives 0 outside the alphabet. text() and fromText()
 * carry counters 1..105 as a '|'-joined list, and report() lists the non-zero counters by key
 * name.
 */
#include "core/classic/error_tally.h"

#include <limits>

#include "core/foundation/cp1252.h"
#include "core/foundation/number_parse.h"
#include "core/foundation/text_table.h"

namespace teclora {
namespace {

std::array<unsigned char, 256> buildIndex() {
    std::array<unsigned char, 256> index{};
    const std::string& alphabet = tallyAlphabet();
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        // Storing i + 1 leaves 0 free for characters outside the alphabet; the space, first in the
        // alphabet, gets counter 1.
        index[static_cast<unsigned char>(alphabet[i])] = static_cast<unsigned char>(i + 1);
    }
    return index;
}

}  // namespace

const std::string& tallyAlphabet() {
    // The counter layout of every stored tally text follows this order, one CP1252 byte per
    // counter, so inserting or moving a character shifts the meaning of stored counters.
    static const std::string alphabet =
        cp(" asdfghjklñqwertyuiopzxcvbnmáéíóú"
           "ASDFGHJKLÑQWERTYUIOPZXCVBNMÁÉÍÓÚ"
           "0123456789"
           ",;.:-_{}[]+*!"
           "\""
           "#·$%&/()=?¿¡"
           "\\"
           "ºª¶");
    return alphabet;
}

int tallyIndex(unsigned char ch) {
    // Built on first use and reused afterwards; the unsigned char argument keeps the lookup within
    // 0..255.
    static const std::array<unsigned char, 256> index = buildIndex();
    return index[ch];
}

std::string keyName(unsigned char ch, int language) {
    switch (ch) {
        case ' ':
            return tableText(Txt::KeyNameSpace, language);
        case 13:
        // 0xB6 is '¶' in CP1252, the alphabet's last character, and it is named like CR.
        case 0xB6:
            return tableText(Txt::KeyNameEnter, language);
        case 8:
            return tableText(Txt::KeyNameBackspace, language);
        case 9:
            // TAB has no table text and reads the same in both languages.
            return "TAB";
        default:
            return std::string(1, static_cast<char>(ch));
    }
}

bool ErrorTally::empty() const {
    // Counter 0 is not checked, so errors counted only on characters outside the alphabet leave
    // the tally empty.
    for (int k = 1; k <= kTallySize; ++k) {
        if (counters_[k] != 0) return false;
    }
    return true;
}

std::string ErrorTally::text() const {
    std::string out;
    out.reserve(kTallySize * 2);
    for (int k = 1; k <= kTallySize; ++k) {
        if (k > 1) out += '|';
        out += std::to_string(counters_[k]);
    }
    return out;
}

void ErrorTally::fromText(std::string_view text) {
    clear();
    int k = 1;
    std::size_t start = 0;
    while (k <= kTallySize) {
        const std::size_t bar = text.find('|', start);
        // For the last field bar is npos, and a substr length of npos takes the rest of the text.
        // A field that does not parse, as the middle one of "3||5", reads 0.
        counters_[k++] = intOr(text.substr(start, bar == std::string_view::npos ? bar : bar - start), 0);
        // A shorter text leaves the remaining counters at the 0 that clear() set; "4|2" fills
        // counters 1 and 2 only.
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
}

std::string ErrorTally::report(int language) const {
    std::string out;
    const std::string& alphabet = tallyAlphabet();
    for (int k = 1; k <= kTallySize; ++k) {
        if (counters_[k] == 0) continue;
        // Counter k names character k-1 of the alphabet, so counter 1 reports under the space
        // key's name.
        out += keyName(static_cast<unsigned char>(alphabet[k - 1]), language);
        out += " : ";
        out += std::to_string(counters_[k]);
        out += "\r\n";
    }
    return out;
}

}  // namespace teclora

#pragma once
// The per-character error tally: one counter per character of the tally alphabet (105 characters),
// plus counter 0 for expected characters outside it, which is never shown or stored.

#include <array>
#include <string>
#include <string_view>

namespace teclora {

inline constexpr int kTallySize = 105;

// The tally alphabet in counter order (CP1252): counter k belongs to character k-1 of this string.
const std::string& tallyAlphabet();

// Counter index (1..105) of a CP1252 character, 0 when it is outside the alphabet.
int tallyIndex(unsigned char ch);

// The name of a key in messages and reports: "ESPACIO", "INTRO" (CR and "¶"), "RETROCESO", "TAB"
// and their English twins; any other character is itself.
std::string keyName(unsigned char ch, int language);

class ErrorTally {
  public:
    // Counts one error on the expected character `ch` (counter 0 when outside the alphabet).
    void count(unsigned char ch) { ++counters_[tallyIndex(ch)]; }
    void clear() { counters_.fill(0); }

    int counter(int index) const { return counters_.at(index); }
    void setCounter(int index, int value) { counters_.at(index) = value; }
    int countOf(unsigned char ch) const { return counters_[tallyIndex(ch)]; }
    // True when no counter of the alphabet (1..105) is set.
    bool empty() const;

    // Counters 1..105 in decimal, joined by "|" (no trailing separator).
    std::string text() const;
    // Zeroes every counter, then reads the "|"-separated fields into counters 1, 2, ... in order; a
    // field that is not a number reads 0, fields beyond the 105th are ignored.
    void fromText(std::string_view text);
    // One line per counter 1..105 that is not 0: key name + " : " + count + CR LF.
    std::string report(int language) const;

    bool operator==(const ErrorTally&) const = default;

  private:
    std::array<int, kTallySize + 1> counters_{};
};

// Names used where the program speaks of the tally as a text.
inline std::string TallyText(const ErrorTally& tally) {
    return tally.text();
}
inline ErrorTally TallyFromText(std::string_view text) {
    ErrorTally tally;
    tally.fromText(text);
    return tally;
}
inline std::string TallyReport(const ErrorTally& tally, int language) {
    return tally.report(language);
}
// The report of a stored tally text.
inline std::string TallyReport(std::string_view text, int language) {
    return TallyFromText(text).report(language);
}

}  // namespace teclora

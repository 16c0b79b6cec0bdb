// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guides/error_heat_map.h"

#include <algorithm>
#include <limits>

#include "core/guides/key_lighting.h"

namespace teclora {
namespace {

// The largest int, held as long long, so sums kept in long long can be clamped before they are
// narrowed back to int.
constexpr long long kMost = std::numeric_limits<int>::max();
constexpr unsigned char kEndOfLineMark = 0xB6;  // "¶": the tally's Enter

// The two Shift keys and AltDer: the helper keys keysOf leaves out when it asks whether a
// character has a key of its own.
KeySet modifierKeys() {
    KeySet keys;
    for (KeyId id : {KeyId::MayIzq, KeyId::MayDer, KeyId::AltDer}) keys.set(static_cast<std::size_t>(id));
    return keys;
}

// The main-block keys a character of the tally needs; capitals count on their Shift key too. A
// character without a key of its own needs none ("Ñ" on the US keyboard is not a Shift error).
KeySet keysOf(unsigned char ch, int language) {
    // The tally writes Enter as its mark, but the key tables list Enter as 13, so the mark is
    // turned into 13 before the lookup.
    const int typed = ch == kEndOfLineMark ? 13 : ch;
    const KeySet main = blockKeys(KeyBlock::Main);
    // The first lookup ignores case, modifiers and keypad keys. Example: "Ñ" on the US keyboard
    // has no row, and only the capitals set would add MayIzq, so this finds no key and the Shift
    // gets no error.
    if ((keysForCharacter(typed, language, false) & main & ~modifierKeys()).none()) return {};
    // With case on, a capital also counts on its Shift. The main-block mask drops the keypad twin,
    // so "1" counts on Key1 but not on Key1N.
    return keysForCharacter(typed, language, true) & main;
}

int capped(long long n) {
    return static_cast<int>(std::min(n, kMost));
}

}  // namespace

// Example: hottest 12 gives count 5 and width (12+4)/5 = 3, so bands 1-3, 4-6, 7-9 and 10-12. That
// is only four bands, which then take scale steps 0, 1, 3 and 4.
std::vector<HeatBand> heatBands(int hottest) {
    std::vector<HeatBand> bands;
    if (hottest <= 0) return bands;
    // No more bands than scale colours, and no more than `hottest`, so each band is at least one
    // error wide.
    const long long count = std::min<long long>(kHeatScale.size(), hottest);
    // Rounded-up division, so `count` bands of this width always reach `hottest`; the loop may
    // stop with fewer bands.
    const long long width = (hottest + count - 1) / count;
    for (long long from = 1; from <= hottest; from += width)
        bands.push_back({static_cast<int>(from), capped(std::min<long long>(from + width - 1, hottest))});
    // Spread the bands over the whole scale, so the hottest key is always the darkest.
    const std::size_t last = kHeatScale.size() - 1, n = bands.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Rounds i*last/(n-1), so the first band takes step 0 and the last band takes step `last`.
        // A single band would divide by zero, so it takes the darkest step directly.
        const std::size_t step = n == 1 ? last : (i * last * 2 + (n - 1)) / (2 * (n - 1));
        bands[i].colour = kHeatScale[step];
    }
    return bands;
}

// Any language other than 1 is treated as Spanish.
ErrorHeatMap::ErrorHeatMap(const std::vector<ErrorTally>& tallies, int language)
    : language_(language == 1 ? 1 : 0) {
    const std::string& alphabet = tallyAlphabet();
    std::array<long long, kKeyCount> keys{};
    long long total = 0;
    // Tally counters are numbered from 1, so counter k belongs to alphabet[k-1].
    for (int k = 1; k <= kTallySize; ++k) {
        long long errors = 0;
        // Summed in long long so that many large tallies cannot overflow before capping.
        for (const ErrorTally& tally : tallies) errors += std::max(0, tally.counter(k));
        if (errors == 0) continue;
        const auto ch = static_cast<unsigned char>(alphabet[k - 1]);
        characters_.push_back({ch, capped(errors)});
        total += errors;
        const KeySet needed = keysOf(ch, language_);
        // A character with no key still appears in characters_ and in the total, but it adds to no
        // key.
        if (needed.none()) keyless_.push_back(characters_.back());
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            // Each needed key gets the character's full count, so an error on "Q" with case on
            // counts on Q and on MayDer. The key sums can therefore exceed total().
            if (needed.test(i)) keys[i] += errors;
        }
    }
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        keys_[i] = capped(keys[i]);
        // Stays 0 when no key has errors; heatBands then returns no bands.
        hottest_ = std::max(hottest_, keys_[i]);
    }
    total_ = capped(total);
    bands_ = heatBands(hottest_);
}

// Bands start at 1 error, so a key with 0 errors matches none and falls through to kHeatNoErrors.
WindowsColor ErrorHeatMap::colourOf(KeyId id) const {
    const int errors = errorsOn(id);
    for (const HeatBand& band : bands_) {
        if (errors >= band.from && errors <= band.to) return band.colour;
    }
    return kHeatNoErrors;
}

// Key sets are recomputed here rather than stored. Keyless characters need no key and so never
// appear.
std::vector<CharacterErrors> ErrorHeatMap::charactersOn(KeyId id) const {
    std::vector<CharacterErrors> on;
    for (const CharacterErrors& c : characters_) {
        if (contains(keysOf(c.ch, language_), id)) on.push_back(c);
    }
    return on;
}

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's errors on the keyboard: every error of a tally counts on each main-block key its
// character needs (the character's own key, Shift, AltGr, the dead accent key), and each key gets
// a colour from a scale of up to five bands between one error and the key with the most errors.

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/classic/error_tally.h"
#include "core/foundation/colored_label_colors.h"
#include "core/guides/keyboard_layout.h"

namespace teclora {

// A key without errors, and the bands from the fewest errors to the most.
inline constexpr WindowsColor kHeatNoErrors = 0xECF0F0;
inline constexpr std::array<WindowsColor, 5> kHeatScale = {0xAAF0FF, 0x6ED2FF, 0x46A0FA, 0x325FEB, 0x2730D6};

// One band of the scale: keys with `from` to `to` errors (both included) take `colour`.
struct HeatBand {
    int from = 0;
    int to = 0;
    WindowsColor colour = kHeatNoErrors;
};

// The bands for a map whose hottest key has `hottest` errors: at most five, of equal width, none
// empty at the top; the hottest key always takes the darkest colour. None when `hottest` is 0.
std::vector<HeatBand> heatBands(int hottest);

// A character of the tally and its errors.
struct CharacterErrors {
    unsigned char ch = 0;  // CP1252; "¶" stands for Enter
    int errors = 0;
};

class ErrorHeatMap {
  public:
    // The sum of `tallies` on the main block of `language`'s keyboard (0 Spanish, 1 English).
    // Counters below 0 (a damaged file) count as none; sums stop at the largest int.
    ErrorHeatMap(const std::vector<ErrorTally>& tallies, int language);

    int errorsOn(KeyId id) const { return keys_[static_cast<std::size_t>(id)]; }
    WindowsColor colourOf(KeyId id) const;
    // The most errors on one key.
    int hottest() const { return hottest_; }
    // Errors of all the tallies, each counted once, keys or no keys.
    int total() const { return total_; }
    const std::vector<HeatBand>& bands() const { return bands_; }

    // The characters counted on a key, in tally order.
    std::vector<CharacterErrors> charactersOn(KeyId id) const;
    // The characters with errors that need no key of this keyboard ("ñ" on the US keyboard).
    const std::vector<CharacterErrors>& keyless() const { return keyless_; }

  private:
    int language_;
    std::vector<CharacterErrors> characters_;  // every character with errors
    std::array<int, kKeyCount> keys_{};
    int hottest_ = 0;
    int total_ = 0;
    std::vector<HeatBand> bands_;
    std::vector<CharacterErrors> keyless_;
};

}  // namespace teclora

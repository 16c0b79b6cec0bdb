// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real words of letter rain: the pieces of the last lesson of the first method, split at spaces
// and line ends, sorted by length once so a piece of the wanted length is drawn at once.

#include <string>
#include <string_view>
#include <vector>

namespace teclora {

class RainWords {
  public:
    // Pieces of `text` (CP1252) split at spaces and CRs, trimmed, empty ones dropped.
    explicit RainWords(std::string_view text);

    // Every piece exactly `length` characters long (punctuation counts), repeats kept so each
    // piece is drawn as often as it occurs; empty for a length without pieces.
    const std::vector<std::string>& ofLength(int length) const;

  private:
    std::vector<std::vector<std::string>> byLength_;
};

// The pieces of the built-in lesson in `language` (0 Spanish, 1 English), made once.
const RainWords& rainWords(int language);

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keys of the on-screen keyboard a character needs: its own key (in both blocks for a digit),
// the Shift of the opposite hand, AltGr for third-level characters, the dead accent key for accented
// vowels. Pure tables; the keyboard window lights what these return.

#include <bitset>

#include "core/guides/keyboard_layout.h"

namespace teclora {

using KeySet = std::bitset<kKeyCount>;

inline bool contains(const KeySet& set, KeyId id) {
    return set.test(static_cast<std::size_t>(id));
}

// The keys `ch` (a CP1252 byte; 13 is Enter) lights in `language` (0 Spanish, 1 English).
// `caseMatters` is the classic course's "match case" option: then capitals get the opposite Shift
// as well. A character in no table lights nothing.
KeySet keysForCharacter(int ch, int language, bool caseMatters);

// The keys of one block.
KeySet blockKeys(KeyBlock block);

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mind_reader.h"

#include <algorithm>
#include <numeric>

namespace teclora::pastimes {

// Card `bit` lists every number from 1 to 63 that has that bit set. For bit 0 that is 1, 3, 5, …,
// 63.
std::vector<int> MindReader::cardNumbers(int bit) {
    std::vector<int> numbers;
    for (int n = 1; n <= kLargest; ++n)
        if (n & (1 << bit)) numbers.push_back(n);
    return numbers;
}

MindReader::MindReader(std::mt19937& random) {
    std::iota(order_.begin(), order_.end(), 0);
    std::shuffle(order_.begin(), order_.end(), random);
}

MindReader::MindReader(const std::array<int, kCards>& order) : order_(order) {}

void MindReader::answer(bool onTheCard) {
    if (finished()) return;
    // Each yes sets the shown card's bit, whatever order the cards come in. For 37 the yes cards
    // are bits 0, 2 and 5, and 1 + 4 + 32 = 37. Answers after the sixth are ignored.
    if (onTheCard) number_ |= 1 << currentCard();
    ++asked_;
}

std::optional<int> MindReader::guess() const {
    if (!finished() || number_ == 0) return std::nullopt;
    return number_;
}

}  // namespace teclora::pastimes

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Te adivino el pensamiento": the learner thinks of a number from 1 to 63 and says, card by card,
// whether it is on the card. Card k holds the numbers whose bit k is set, so the yes answers spell the
// number in binary. The cards come in a shuffled order each game so the trick is less obvious.

#include <array>
#include <optional>
#include <random>
#include <vector>

namespace teclora::pastimes {

class MindReader {
  public:
    static constexpr int kCards = 6;
    static constexpr int kLargest = (1 << kCards) - 1;  // 63

    // The numbers on card `bit` (0 to 5), smallest first: 32 of them.
    static std::vector<int> cardNumbers(int bit);

    // A new game with the cards in an order drawn from `random`.
    explicit MindReader(std::mt19937& random);
    // A new game with the cards in the given order of bits (tests).
    explicit MindReader(const std::array<int, kCards>& order);

    // Which card is shown now (its bit), while the game is not finished.
    int currentCard() const { return order_[static_cast<size_t>(asked_)]; }
    int cardsAnswered() const { return asked_; }
    bool finished() const { return asked_ == kCards; }
    void answer(bool onTheCard);

    // Once finished: the number thought of, or nothing when every answer was no (no number of the
    // range is on no card: someone was not telling the truth).
    std::optional<int> guess() const;

  private:
    std::array<int, kCards> order_{};
    int asked_ = 0;
    int number_ = 0;
};

}  // namespace teclora::pastimes

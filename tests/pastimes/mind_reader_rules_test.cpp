// SPDX-License-Identifier: GPL-3.0-or-later
#include "mind_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace teclora::pastimes {
namespace {

// Answers card by card as a learner thinking of `n` would, truthfully, reading the card's numbers.
std::optional<int> play(MindReader game, int n) {
    // The game is taken by value, so each call plays its own copy from the first card, and the
    // caller's game is never advanced.
    while (!game.finished()) {
        const std::vector<int> card = MindReader::cardNumbers(game.currentCard());
        // The learner says yes exactly when `n` is printed on the card, so the answers spell out
        // the bits of `n`, one card per bit.
        game.answer(std::find(card.begin(), card.end(), n) != card.end());
    }
    // The result is empty while cards remain and when every answer was no.
    return game.guess();
}

TEST(MindReaderTest, NamesEveryNumberOfTheRangeWhateverTheOrderOfTheCards) {
    // A fixed seed makes the shuffled orders the same on every run.
    std::mt19937 random(7);
    // Each order is a permutation of the six card indices 0 to 5: in order, reversed, and mixed.
    const std::array<int, 6> orders[] = {{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {2, 5, 0, 3, 1, 4}};
    for (const auto& order : orders)
        for (int n = 1; n <= MindReader::kLargest; ++n) EXPECT_EQ(play(MindReader(order), n), n) << n;
    for (int game = 0; game < 20; ++game) {
        MindReader shuffled(random);
        // `play` copies `shuffled`, so every `n` meets the same shuffled order of cards.
        for (int n = 1; n <= MindReader::kLargest; ++n) ASSERT_EQ(play(shuffled, n), n) << n;
    }
}

TEST(MindReaderTest, EveryCardHoldsHalfTheRangeAndEveryNumberIsOnSomeCard) {
    std::set<int> seen;
    for (int bit = 0; bit < MindReader::kCards; ++bit) {
        const std::vector<int> card = MindReader::cardNumbers(bit);
        // Half of the 64 numbers 0 to 63 have any given bit set, which makes 32 on each card.
        EXPECT_EQ(card.size(), 32u);
        EXPECT_TRUE(std::is_sorted(card.begin(), card.end()));
        EXPECT_EQ(card.front(), 1 << bit);  // the number the trick adds up
        seen.insert(card.begin(), card.end());
    }
    // The union is 1 to 63 and holds 63 numbers; 0 has no bit set and is on no card.
    EXPECT_EQ(seen.size(), size_t(MindReader::kLargest));
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 63);
}

TEST(MindReaderTest, AllNoIsNoNumberAndNoGuessBeforeTheLastCard) {
    MindReader game({0, 1, 2, 3, 4, 5});
    for (int i = 0; i < 5; ++i) {
        game.answer(true);
        EXPECT_FALSE(game.guess());
    }
    game.answer(true);
    // Six yes answers add 1 + 2 + 4 + 8 + 16 + 32, which is 63.
    EXPECT_EQ(game.guess(), 63);
    game.answer(false);  // past the end: ignored
    EXPECT_EQ(game.guess(), 63);

    MindReader none({0, 1, 2, 3, 4, 5});
    // Six no answers add up to 0, which is outside the range, so the finished game has no guess.
    for (int i = 0; i < 6; ++i) none.answer(false);
    EXPECT_TRUE(none.finished());
    EXPECT_FALSE(none.guess());
}

TEST(MindReaderTest, ShuffledGamesUseEveryCardOnce) {
    std::mt19937 random(3);
    std::set<std::vector<int>> orders;
    for (int g = 0; g < 10; ++g) {
        MindReader game(random);
        std::vector<int> order;
        while (!game.finished()) {
            order.push_back(game.currentCard());
            // The answer only advances to the next card; its value does not matter here.
            game.answer(false);
        }
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Every card appears exactly once when the recorded order, sorted, is 0 to 5.
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        orders.insert(order);
    }
    // The engine advances between games, so ten games with one seed should not all share an order.
    EXPECT_GT(orders.size(), 1u);
}

}  // namespace
}  // namespace teclora::pastimes

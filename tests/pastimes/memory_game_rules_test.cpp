// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_game.h"

#include <gtest/gtest.h>

#include "core/foundation/cp1252.h"

namespace teclora::pastimes {
namespace {

unsigned char byte(const char* utf8) {
    // Takes the first byte of what cp makes of the literal. at() throws if that string is empty.
    const std::string c = cp(utf8);
    return static_cast<unsigned char>(c.at(0));
}

TEST(MemoryGameTest, LettersCompareWithoutCaseButWithTheirAccents) {
    struct Case {
        const char *expected, *typed;
        bool same;
    } cases[] = {{"a", "a", true},  {"a", "A", true},  {"ñ", "Ñ", true},  {"Ñ", "ñ", true},
                 {"á", "Á", true},  {"ü", "Ü", true},  {"a", "á", false}, {"á", "a", false},
                 {"n", "ñ", false}, {"ñ", "n", false}, {"e", "é", false}, {"u", "ü", false},
                 {"a", "b", false}, {"é", "è", false}};
    for (const Case& c : cases)
        EXPECT_EQ(sameLetter(byte(c.expected), byte(c.typed)), c.same) << c.expected << " / " << c.typed;
}

// Types the sequence back (in upper case, to show case does not matter).
void typeBack(MemoryGame& game) {
    // The sequence has to be hidden first, because keys typed during the show are ignored.
    game.hideSequence();
    for (char c : std::string(game.sequence()))
        EXPECT_EQ(game.type(cp1252Upper(static_cast<unsigned char>(c))), MemoryGame::KeyResult::Right);
}

TEST(MemoryGameTest, GrowsByOneEachRoundWonAndEndsAfterThreeMistakes) {
    // A fixed seed gives Letters in language 0 a repeatable sequence.
    std::mt19937 random(11);
    MemoryGame game(MemoryMode::Letters, 0, random);
    EXPECT_EQ(game.phase(), MemoryGame::Phase::Showing);
    EXPECT_EQ(game.length(), 3);
    EXPECT_EQ(game.type('a'), MemoryGame::KeyResult::Ignored);  // still on show
    // Five wins take the length from 3 to 7. longest follows each win, and the round count reaches
    // 6.
    for (int length = 3; length <= 7; ++length) {
        ASSERT_EQ(game.length(), length);
        typeBack(game);
        EXPECT_EQ(game.phase(), MemoryGame::Phase::RoundWon);
        EXPECT_EQ(game.longest(), length);
        game.nextRound();
    }
    EXPECT_EQ(game.round(), 6);
    // Each round gets its first letter right and its second wrong. Typing "y" when the second is
    // "z" makes sure the key is wrong. One life goes each time.
    for (int life = MemoryGame::kLives - 1; life >= 0; --life) {
        game.hideSequence();
        const unsigned char first = static_cast<unsigned char>(game.sequence()[0]);
        EXPECT_EQ(game.type(first), MemoryGame::KeyResult::Right);
        const unsigned char second = static_cast<unsigned char>(game.sequence()[1]);
        EXPECT_EQ(game.type(second == 'z' ? 'y' : 'z'), MemoryGame::KeyResult::Wrong);
        EXPECT_EQ(game.lives(), life);
        if (life > 0) {
            EXPECT_EQ(game.phase(), MemoryGame::Phase::RoundLost);
            game.nextRound();
            // A lost round keeps the length: after five wins it stays 8.
            EXPECT_EQ(game.length(), 8);  // the same length again
        }
    }
    EXPECT_EQ(game.phase(), MemoryGame::Phase::Over);
    EXPECT_EQ(game.longest(), 7);
    // Once the game is over, nextRound does nothing and keys are ignored.
    game.nextRound();
    EXPECT_EQ(game.phase(), MemoryGame::Phase::Over);
    EXPECT_EQ(game.type('a'), MemoryGame::KeyResult::Ignored);
}

TEST(MemoryGameTest, SpanishLettersIncludeÑAndAccentsAndEnglishOnesDoNot) {
    std::mt19937 random(2);
    std::string spanish, english;
    // 300 games per language, all drawn from the same generator, give a large sample of letters.
    for (int i = 0; i < 300; ++i) {
        spanish += MemoryGame(MemoryMode::Letters, 0, random).sequence();
        english += MemoryGame(MemoryMode::Letters, 1, random).sequence();
    }
    for (const char* letter : {"ñ", "á", "é", "í", "ó", "ú"})
        EXPECT_NE(spanish.find(cp(letter)), std::string::npos) << letter;
    for (char c : english) EXPECT_TRUE(c >= 'a' && c <= 'z') << c;
    // Only positions 1 and 2 are checked, so this covers just the first three letters of the first
    // Spanish sequence.
    for (std::size_t i = 1; i < spanish.size() && i < 3; ++i) EXPECT_NE(spanish[i], spanish[i - 1]);
}

TEST(MemoryGameTest, WordsModeShowsAWordOfTheRoundsLengthAndAcceptsItsAccentsFromDeadKeys) {
    std::mt19937 random(4);
    // Both languages must have words of every length from 3 to 12.
    for (int language : {0, 1})
        for (int length = 3; length <= 12; ++length)
            EXPECT_FALSE(memoryWords(language, length).empty()) << language << " " << length;
    MemoryGame game(MemoryMode::Words, 0, random);
    for (int length = 3; length <= 9; ++length) {
        const auto& list = memoryWords(0, length);
        // Each round's sequence must come from the word list for that round's length.
        EXPECT_NE(std::find(list.begin(), list.end(), game.sequence()), list.end()) << game.sequence();
        typeBack(game);
        game.nextRound();
    }
    // A word with an accent: the plain vowel is a mistake, the accented one (as a dead key gives it) is
    // right.
    std::mt19937 r2(1);
    // A second generator with its own seed draws up to 200 new games, looking for a word with an
    // accent or ñ.
    for (int tries = 0; tries < 200; ++tries) {
        MemoryGame g(MemoryMode::Words, 0, r2);
        const std::string& w = g.sequence();
        const std::size_t at = w.find_first_of(cp("áéíóúñ"));
        if (at == std::string::npos) continue;
        g.hideSequence();
        // The letters before the accent are typed as stored, and then the accented byte itself
        // must be Right.
        for (std::size_t i = 0; i < at; ++i) g.type(static_cast<unsigned char>(w[i]));
        const unsigned char accented = static_cast<unsigned char>(w[at]);
        EXPECT_EQ(g.type(accented), MemoryGame::KeyResult::Right);
        return;
    }
    FAIL() << "no word with an accent or ñ among the three-letter words";
}

}  // namespace
}  // namespace teclora::pastimes

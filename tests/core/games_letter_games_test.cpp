// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_sounds.h"
#include "core/games/letter_game_intervals.h"
#include "core/games/single_letter_games.h"

namespace teclora {
namespace {

// letterPool drops spaces, keeps the first occurrence of each character and treats a to z as equal
// to A to Z, keeping whichever spelling came first ("Abcdefga" gives "Abcdefg"). Worked: "aAbBcC
// dDeE" gives five letters, which is TooFew. Seven is still TooFew, and eight is enough.
TEST(GameLetters, PoolKeepsFirstOccurrencesAndFoldsOnlyAToZ) {
    struct Case {
        const char* typed;  // UTF-8
        const char* pool;
        PoolProblem problem;
    };
    for (const Case c : {
             Case{"", "", PoolProblem::Empty},
             Case{"    ", "", PoolProblem::Empty},
             Case{"aAbBcC dDeE", "abcde", PoolProblem::TooFew},
             Case{"abc def gh", "abcdefgh", PoolProblem::None},
             Case{"Abcdefga", "Abcdefg", PoolProblem::TooFew},
             Case{"ñÑáÁabcd", "ñÑáÁabcd", PoolProblem::None},  // only a to z fold
             Case{"abcdefg;;", "abcdefg;", PoolProblem::None},
         }) {
        // The cases are written in UTF-8, so both sides are converted to CP1252 and the pool works
        // on single bytes.
        const std::string pool = letterPool(utf8ToCp1252(c.typed));
        EXPECT_EQ(pool, utf8ToCp1252(c.pool)) << c.typed;
        EXPECT_EQ(poolProblem(pool), c.problem) << c.typed;
    }
    // Each pool problem maps to its own user-facing text.
    EXPECT_EQ(poolProblemText(PoolProblem::Empty), Txt::GameNoLetters);
    EXPECT_EQ(poolProblemText(PoolProblem::TooFew), Txt::GameTooFewLetters);
}

TEST(GameLetters, KeyMatchesLetterIgnoringCaseOfAToZOnly) {
    EXPECT_TRUE(sameLetter('A', 'a'));
    EXPECT_TRUE(sameLetter('a', 'A'));
    EXPECT_TRUE(sameLetter('z', 'z'));
    EXPECT_FALSE(sameLetter('b', 'a'));
    EXPECT_FALSE(sameLetter('\xD1', '\xF1'));  // Ñ and ñ
    // '[' and '{' differ by the same bit as 'A' and 'a', yet they stay distinct, so the fold
    // covers only the letter range.
    EXPECT_FALSE(sameLetter('[', '{'));
}

// Language 0 draws from the Spanish list and must give the enie at least once in 500 draws.
// Language 1 gives only a to z.
TEST(GameLetters, AllLettersFollowTheLanguage) {
    // The fixed seed makes the 500 draws the same on every run.
    RandomGenerator random(5);
    const std::string spanish = utf8ToCp1252("asdfghjklñzxcvbnmqwertyuiop");
    bool sawEnie = false;
    for (int i = 0; i < 500; ++i) {
        const LetterChoice es = chooseLetter({}, 0, random);
        EXPECT_NE(spanish.find(es.letter), std::string::npos);
        sawEnie = sawEnie || es.letter == '\xF1';
        const LetterChoice en = chooseLetter({}, 1, random);
        EXPECT_NE(en.letter, '\xF1');
        EXPECT_TRUE(en.letter >= 'a' && en.letter <= 'z');
    }
    EXPECT_TRUE(sawEnie);
}

// Each row pins a band edge of the total-score table. Totals outside -100 to 100 give no interval
// for either game. From -100 to -11, only the navigating game has one.
TEST(LetterGameIntervals, TableBoundariesAndLevelOffsets) {
    struct Case {
        int total;
        std::optional<int> slippery;
        std::optional<int> navigating;
    };
    using std::nullopt;
    for (const Case c : {
             Case{-101, nullopt, nullopt}, Case{-100, nullopt, 1000}, Case{-11, nullopt, 1000},
             Case{-10, 2000, 1000},        Case{4, 2000, 1000},       Case{5, 1900, 800},
             Case{10, 1900, 800},          Case{11, 1800, 650},       Case{15, 1800, 650},
             Case{16, 1700, 550},          Case{20, 1700, 550},       Case{21, 1600, 500},
             Case{30, 1600, 500},          Case{31, 1500, 450},       Case{35, 1500, 450},
             Case{36, 1400, 400},          Case{40, 1400, 400},       Case{41, 1300, 350},
             Case{45, 1300, 350},          Case{46, 1200, 350},       Case{50, 1200, 350},
             Case{51, 1100, 300},          Case{55, 1100, 300},       Case{56, 1000, 300},
             Case{60, 1000, 300},          Case{61, 1000, 250},       Case{100, 1000, 250},
             Case{101, nullopt, nullopt},
         }) {
        EXPECT_EQ(slipperyBaseInterval(c.total), c.slippery) << "total " << c.total;
        EXPECT_EQ(navigatingBaseInterval(c.total), c.navigating) << "total " << c.total;
    }
    // Level offsets, traced: Experto takes 200 off (1000 to 800, 250 to 50), Novato turns 2000
    // into 3000, and Medio adds 300 (1000 to 1300).
    EXPECT_EQ(nextInterval(slipperyBaseInterval(60), GameLevel::Experto, 1), 800);
    EXPECT_EQ(nextInterval(slipperyBaseInterval(0), GameLevel::Novato, 1), 3000);
    EXPECT_EQ(nextInterval(navigatingBaseInterval(70), GameLevel::Experto, 1), 50);
    EXPECT_EQ(nextInterval(navigatingBaseInterval(0), GameLevel::Medio, 1), 1300);
    // With no base interval, nextInterval returns its last argument unchanged.
    EXPECT_EQ(nextInterval(slipperyBaseInterval(101), GameLevel::Experto, 1234), 1234);
}

// The seed keeps the drawn letters the same on every run. setup keeps its defaults unless a test
// sets them.
struct Slippery : ::testing::Test {
    RandomGenerator random{9};
    SlipperyLetter game{random};
    LetterGameSetup setup;
};

TEST_F(Slippery, FirstTickShowsALetterAndLaterTicksJudgeIt) {
    setup.level = GameLevel::Medio;
    game.start();
    EXPECT_EQ(game.interval(), SlipperyLetter::kInitialInterval);  // until the first tick
    EXPECT_TRUE(game.tick(setup).sounds.empty());                  // nothing judged yet
    // At Medio with total 0, the slippery base 2000 plus 300 gives 2300.
    EXPECT_EQ(game.interval(), 2300);
    ASSERT_NE(game.letter(), 0);

    // Several presses on one letter count once, at the next tick; upper case counts.
    const char upper = static_cast<char>(game.letter() - 'a' + 'A');
    // For a to z, the upper-case twin is pressed to show that case is ignored. Any other letter is
    // pressed as it is.
    const char pressed = (game.letter() >= 'a' && game.letter() <= 'z') ? upper : game.letter();
    // Both presses play the hit sound, but the point is added once, and only at the next tick.
    EXPECT_EQ(game.key(pressed).sounds, std::vector<std::string_view>{kSoundHit});
    EXPECT_EQ(game.key(game.letter()).sounds, std::vector<std::string_view>{kSoundHit});
    EXPECT_TRUE(game.letterHit());
    EXPECT_EQ(game.score().positive, 0);
    EXPECT_TRUE(game.tick(setup).sounds.empty());
    EXPECT_EQ(game.score().positive, 1);
    EXPECT_EQ(game.score().highest, 1);

    // A wrong key plays the miss sound and counts nothing; the unhit letter counts at the tick.
    const char wrong = game.letter() == '1' ? '2' : '1';
    EXPECT_EQ(game.key(wrong).sounds, std::vector<std::string_view>{kSoundMiss});
    EXPECT_EQ(game.score().negative, 0);
    // The tick judges the unhit letter: it plays the miss sound and adds one negative, so the
    // total falls back to 0 while highest stays 1.
    EXPECT_EQ(game.tick(setup).sounds, std::vector<std::string_view>{kSoundMiss});
    EXPECT_EQ(game.score().negative, 1);
    EXPECT_EQ(game.score().total(), 0);
    EXPECT_EQ(game.score().highest, 1);
}

TEST_F(Slippery, KeysAreIgnoredWhenStoppedAndScoresStay) {
    game.start();
    game.tick(setup);
    game.key(game.letter());
    game.tick(setup);
    // After stop, key and tick give no sounds, and the positive count from before is kept.
    game.stop();
    EXPECT_TRUE(game.key(game.letter()).sounds.empty());
    EXPECT_TRUE(game.tick(setup).sounds.empty());
    EXPECT_EQ(game.score().positive, 1);
}

TEST_F(Slippery, PoolProblemStopsTheFirstTick) {
    // Own letters "abc" make a three-letter pool, which is TooFew, so the first tick refuses, ends
    // the game and shows no letter.
    setup.letters = {false, "abc"};
    game.start();
    const GameEvents events = game.tick(setup);
    EXPECT_EQ(events.refused, PoolProblem::TooFew);
    EXPECT_TRUE(events.ended);
    EXPECT_FALSE(game.running());
    EXPECT_EQ(game.letter(), 0);
}

TEST_F(Slippery, PlaceKeepsTheLetterInsideTheField) {
    for (int i = 0; i < 300; ++i) {
        // Over 300 draws, left stays below 617 - 70 = 547 and top below 283 - 134 - 60 = 89, and
        // both stay at 0 or more.
        const auto p = game.place(617, 283, 70, 134, 60);
        ASSERT_GE(p.left, 0);
        ASSERT_LT(p.left, 617 - 70);
        ASSERT_GE(p.top, 0);
        ASSERT_LT(p.top, 283 - 134 - 60);
    }
}

// The width function and the 600-pixel window mean a row of 12 letters (12 × 50) ends the game.
struct Navigating : ::testing::Test {
    RandomGenerator random{11};
    // Every letter 50 pixels wide.
    NavigatingLetter game{random, [](const std::string& row) { return static_cast<int>(row.size()) * 50; },
                          600};
    LetterGameSetup setup;
};

TEST_F(Navigating, FirstKeyWaitsForTwoLettersAndLaterKeysTopUp) {
    setup.language = 1;  // letters a to z only, so the upper-case twin exists
    game.start();
    EXPECT_EQ(game.row().size(), 0u);
    // On an empty row, the first key tops it up to two letters and then judges the key.
    GameEvents events = game.key('1', setup);  // no letter is a digit: a miss, after the top-up
    EXPECT_EQ(game.row().size(), 2u);
    EXPECT_EQ(events.sounds, std::vector<std::string_view>{kSoundMiss});
    EXPECT_EQ(game.score().negative, 1);

    // A hit takes the first letter off the row, which leaves one.
    const char first = game.row()[0];
    events = game.key(static_cast<char>(first - 'a' + 'A'), setup);  // upper case is a hit
    EXPECT_EQ(events.sounds, std::vector<std::string_view>{kSoundHit});
    EXPECT_EQ(game.row().size(), 1u);
    EXPECT_EQ(game.score().positive, 1);

    // The next key appends to top the row back up to two, so the letter in front is still the one
    // left over.
    const std::string left = game.row();
    game.key('1', setup);
    EXPECT_EQ(game.row().size(), 2u);  // topped up again before judging
    EXPECT_EQ(game.row()[0], left[0]);
}

TEST_F(Navigating, RowBobsWithTheRunsCounter) {
    game.start();
    std::vector<int> tops;
    for (int i = 0; i < 8; ++i) {
        game.tick(setup);
        tops.push_back(game.rowTop());
    }
    // Tops move in steps of 20 over a six-tick cycle: up from 10 to 50, down to -10, then back up.
    EXPECT_EQ(tops, (std::vector<int>{10, 30, 50, 30, 10, -10, 10, 30}));
    // The counter runs on into the next game.
    game.start();
    game.tick(setup);
    EXPECT_EQ(game.rowTop(), 50);
}

TEST_F(Navigating, GameEndsWhenTheRowIsExactlyAsWideAsTheWindow) {
    game.start();
    for (int i = 0; i < 11; ++i) EXPECT_FALSE(game.tick(setup).ended) << i;
    EXPECT_EQ(game.row().size(), 11u);    // 550 < 600
    // Each tick adds one letter. Eleven ticks make 550 pixels, still under 600. The twelfth makes
    // exactly 600, and reaching the window width ends the game.
    EXPECT_TRUE(game.tick(setup).ended);  // 600 >= 600
    EXPECT_FALSE(game.running());
    EXPECT_TRUE(game.key(game.row()[0], setup).sounds.empty());
}

// In a 50-pixel window, the top-up's first letter already fills the row, so the game ends inside
// key. The key is neither judged nor scored, and the row keeps that one letter.
TEST_F(Navigating, TopUpStopsWhenTheGameStops) {
    NavigatingLetter narrow{random, [](const std::string& row) { return static_cast<int>(row.size()) * 50; },
                            50};
    narrow.start();
    const GameEvents events = narrow.key('a', setup);
    EXPECT_TRUE(events.ended);
    EXPECT_TRUE(events.sounds.empty());  // the key is ignored
    EXPECT_EQ(narrow.row().size(), 1u);
    EXPECT_EQ(narrow.score().positive + narrow.score().negative, 0);

    // Empty own letters are refused as Empty on the first key, with no sound.
    setup.letters = {false, ""};
    game.start();
    const GameEvents refused = game.key('a', setup);
    EXPECT_EQ(refused.refused, PoolProblem::Empty);
    EXPECT_TRUE(refused.sounds.empty());
}

TEST_F(Navigating, IntervalFollowsTotalAndLevel) {
    setup.level = GameLevel::Experto;
    game.start();
    game.tick(setup);
    // At Experto with total 0, the navigating base 1000 less 200 gives 800.
    EXPECT_EQ(game.interval(), 800);
    // Each key is the front letter, so all six are hits. On an empty row 'a' is sent, and the
    // top-up fills the row before judging.
    for (int i = 0; i < 6; ++i) game.key(game.row().empty() ? 'a' : game.row()[0], setup);
    game.tick(setup);
    EXPECT_EQ(game.score().total(), 6);
    // A total of 6 falls in the 5 to 10 band, base 800, so Experto gives 600 from the next tick.
    EXPECT_EQ(game.interval(), 600);
}

}  // namespace
}  // namespace teclora

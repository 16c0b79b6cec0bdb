// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "core/foundation/cp1252.h"
#include "core/foundation/feedback_sounds.h"
#include "core/games/letter_rain.h"
#include "core/games/rain_words.h"

namespace teclora {
namespace {

// The bonus is 1 for every net below 50, negatives included. It then rises by one at 50, 80 and
// 110, every 30 points.
TEST(LetterRain, SpeedBonusByNetScore) {
    struct Case {
        int net;
        int bonus;
    };
    for (const Case c : {Case{-45, 1}, Case{-1, 1}, Case{0, 1}, Case{19, 1}, Case{20, 1}, Case{49, 1},
                         Case{50, 2}, Case{79, 2}, Case{80, 3}, Case{109, 3}, Case{110, 4}}) {
        EXPECT_EQ(rainSpeedBonus(c.net), c.bonus) << "net " << c.net;
    }
}

// The colour depends on how many leading letters of the group end the typed text. "xa" against
// "abc" matches one, "ab" matches two, and "zabcd" against "abcdef" matches four. When several
// lengths match, as "a" and "aa" for "aab", the shortest decides, and case must match exactly.
TEST(LetterRain, GroupColourByShortestTypedPrefix) {
    struct Case {
        const char* typed;
        const char* group;
        WindowsColor colour;
    };
    for (const Case c : {
             Case{"", "abc", kRainBlue},
             Case{"x", "abc", kRainBlue},
             Case{"xa", "abc", 16733525},
             Case{"ab", "abc", 16746632},
             Case{"zabcd", "abcdef", 16764108},
             Case{"abcde", "abcdef", 16772846},
             Case{"aa", "aab", 16733525},  // the shortest match wins
             Case{"A", "abc", kRainBlue},  // case counts
             Case{"ab", "b", 16733525},
         }) {
        EXPECT_EQ(rainGroupColour(c.typed, c.group), c.colour) << c.typed << " / " << c.group;
    }
}

// The seed fixes the groups drawn at start and the new groups drawn when one is typed or lost.
struct Rain : ::testing::Test {
    RandomGenerator random{1};
    LetterRain rain{random};

    // After a normal start, each group's text is overwritten, so the test knows what falls.
    void startWith(std::array<const char*, kRainGroupCount> texts, RainLevel level = RainLevel::Normal) {
        RainOptions options;
        options.level = level;
        ASSERT_EQ(rain.start(options, 0), PoolProblem::None);
        for (int k = 0; k < kRainGroupCount; ++k) rain.setGroupText(k, texts[static_cast<size_t>(k)]);
    }
    // Returns how many sounds the keys played in all, which shows whether the keys counted.
    int typeText(const char* text) {
        int sounds = 0;
        for (const char* c = text; *c; ++c) sounds += static_cast<int>(rain.type(*c).sounds.size());
        return sounds;
    }
};

// With the default letters, every group has four characters from the Spanish list. Each starts one
// group height above the field, at speed 1 to 5, in blue.
TEST_F(Rain, StartDrawsGroupsFromTheLettersAndResets) {
    RainOptions options;
    options.groupSize = 4;
    ASSERT_EQ(rain.start(options, 0), PoolProblem::None);
    const std::string all = utf8ToCp1252("asdfghjklñzxcvbnmqwertyuiop");
    for (const RainGroup& g : rain.groups()) {
        ASSERT_EQ(g.text.size(), 4u);
        for (char c : g.text) EXPECT_NE(all.find(c), std::string::npos);
        EXPECT_EQ(g.top, -kRainGroupHeight);
        EXPECT_GE(g.speed, 1);
        EXPECT_LE(g.speed, 5);
        EXPECT_EQ(g.colour, kRainBlue);
    }
    EXPECT_TRUE(rain.playing());
    EXPECT_EQ(rain.water(), kRainWaterStart);
}

// These are the same pool thresholds as letterPool. A refused start leaves the game not running.
TEST_F(Rain, OwnLettersAreRefusedWithoutChangingAnything) {
    struct Case {
        const char* letters;
        PoolProblem problem;
    };
    for (const Case c : {Case{"", PoolProblem::Empty}, Case{"   ", PoolProblem::Empty},
                         Case{"aAbBcC dDeE", PoolProblem::TooFew}, Case{"abc def gh", PoolProblem::None}}) {
        RandomGenerator r(3);
        LetterRain game(r);
        RainOptions options;
        options.letters = {false, c.letters};
        EXPECT_EQ(game.start(options, 0), c.problem) << c.letters;
        EXPECT_EQ(game.running(), c.problem == PoolProblem::None) << c.letters;
    }
}

TEST_F(Rain, TypedGroupScoresAnywhereInWhatWasTyped) {
    startWith({"abc", "mno", "pqr", "stu", "vwx"});
    // After "xxab", the buffer ends in "ab", so group 0 takes its two-letter colour.
    EXPECT_EQ(typeText("xxab"), 4);  // every key plays the key sound
    EXPECT_EQ(rain.groups()[0].colour, 16746632u);
    typeText("c");
    EXPECT_EQ(rain.groupsTyped(), 1);
    EXPECT_EQ(rain.typedBuffer(), "");
    // Typing "c" completes "abc" within the buffer, so it scores, the buffer is cleared and a new
    // group is drawn in blue.
    EXPECT_NE(rain.groups()[0].text, "abc");  // a new group replaces it
    EXPECT_EQ(rain.groups()[0].colour, kRainBlue);
}

TEST_F(Rain, LaterGroupsAreCheckedAgainstTheClearedBuffer) {
    startWith({"abc", "bcd", "zzz", "yyy", "www"});
    // "abc" completes at the third key and clears the buffer, so "bcd" cannot use the b and c
    // already typed. Only "d" is left.
    typeText("abcd");
    EXPECT_EQ(rain.groupsTyped(), 1);
    EXPECT_EQ(rain.groups()[1].text, "bcd");
    EXPECT_EQ(rain.typedBuffer(), "d");
}

TEST_F(Rain, UpperCaseNeverMatchesLowerCase) {
    startWith({"abc", "mno", "pqr", "stu", "vwx"});
    typeText("ABC");
    EXPECT_EQ(rain.groupsTyped(), 0);
}

TEST_F(Rain, KeysCountOnlyWhilePlaying) {
    startWith({"abc", "mno", "pqr", "stu", "vwx"});
    // While paused, keys play nothing and step neither moves nor scores. After play and then stop,
    // keys are ignored as well.
    rain.pause();
    EXPECT_EQ(typeText("abc"), 0);
    EXPECT_EQ(rain.step(0).sounds.size(), 0u);
    EXPECT_EQ(rain.groups()[0].top, -kRainGroupHeight);  // frozen
    rain.play();
    rain.stop();
    EXPECT_EQ(typeText("abc"), 0);
    EXPECT_EQ(rain.groupsTyped(), 0);
}

TEST_F(Rain, GroupFallsByBonusPlusSpeedAndIsLostAtTheWater) {
    // Novato gives every group speed 1, and net 0 gives bonus 1, so each step moves a group 2
    // pixels.
    startWith({"abc", "mno", "pqr", "stu", "vwx"}, RainLevel::Novato);  // speed 1, bonus 1
    int steps = 0;
    GameEvents events;
    while (rain.groupsLost() == 0 && steps < 1000) {
        events = rain.step(0);
        ++steps;
    }
    // Lost once top + 22 >= 289 - 25: from -45 in steps of 2, at top 242.
    EXPECT_EQ(steps, (242 + 45) / 2 + 1);
    ASSERT_EQ(events.sounds.size(), 1u);
    EXPECT_EQ(events.sounds[0], kSoundMiss);
    // A lost group raises the water by kRainWaterRise and starts again above the field.
    EXPECT_EQ(rain.water(), kRainWaterStart + kRainWaterRise);
    EXPECT_EQ(rain.groups()[0].top, -kRainGroupHeight);
    EXPECT_FALSE(events.ended);
}

TEST_F(Rain, TwentySeventhLostGroupEndsTheGame) {
    startWith({"abc", "mno", "pqr", "stu", "vwx"}, RainLevel::Experto);
    int lostWhenOver = 0;
    for (int i = 0; i < 100000 && !rain.gameOver(); ++i) {
        // The step argument cycles 0 to 4. The number of lost groups is recorded at the step that
        // reports the end.
        if (rain.step(i % kRainGroupCount).ended) lostWhenOver = rain.groupsLost();
    }
    EXPECT_TRUE(rain.gameOver());
    EXPECT_EQ(lostWhenOver, 27);
    EXPECT_EQ(rain.water(), kRainFieldHeight + kRainWaveHeight);
    EXPECT_FALSE(rain.running());
    // Stopped: nothing moves and nothing scores.
    EXPECT_TRUE(rain.step(0).sounds.empty());
    EXPECT_TRUE(rain.type('a').sounds.empty());
}

// reset puts the counters, the water and the level's speeds back to their start, and does not
// restart the game.
TEST_F(Rain, ResetRestoresTheStartAndKeepsTheGameStopped) {
    startWith({"abc", "mno", "pqr", "stu", "vwx"});
    typeText("abc");
    for (int i = 0; i < 400; ++i) rain.step(1);
    rain.reset(RainLevel::Novato);
    EXPECT_FALSE(rain.running());
    EXPECT_EQ(rain.groupsTyped(), 0);
    EXPECT_EQ(rain.groupsLost(), 0);
    EXPECT_EQ(rain.water(), kRainWaterStart);
    for (const RainGroup& g : rain.groups()) EXPECT_EQ(g.speed, 1);
}

// Over 60 steps, the wave's left edge moves by 2 between -25 and 1.
TEST_F(Rain, WaveSwaysBetweenItsEnds) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        rain.waveStep();
        seen.insert(rain.waveLeft());
    }
    EXPECT_EQ(*seen.begin(), -25);
    EXPECT_EQ(*seen.rbegin(), 1);
    EXPECT_EQ(seen.size(), 14u);  // -25, -23, ..., 1
}

// For both languages and each group size from 3 to 6, every group must be a real word of exactly
// that length from rainWords.
TEST_F(Rain, RealWordsHaveTheGroupSize) {
    for (int language : {0, 1}) {
        for (int n = 3; n <= 6; ++n) {
            RainOptions options;
            options.realWords = true;
            options.groupSize = n;
            ASSERT_EQ(rain.start(options, language), PoolProblem::None);
            for (const RainGroup& g : rain.groups()) {
                EXPECT_EQ(g.text.size(), static_cast<size_t>(n));
                const auto& words = rainWords(language).ofLength(n);
                EXPECT_NE(std::find(words.begin(), words.end(), g.text), words.end()) << g.text;
            }
        }
    }
}

TEST(RainWords, SplitsAtSpacesAndLineEndsAndSortsByLength) {
    // The text splits at spaces and CR LF. Punctuation stays part of a word ("9:45." has five
    // characters), and duplicates are kept in their order.
    const RainWords words("El tren\r\n  sale a las 9:45.\r\nla tren");
    EXPECT_EQ(words.ofLength(4), (std::vector<std::string>{"tren", "sale", "tren"}));
    EXPECT_EQ(words.ofLength(3), (std::vector<std::string>{"las"}));
    EXPECT_EQ(words.ofLength(5), (std::vector<std::string>{"9:45."}));
    EXPECT_EQ(words.ofLength(2), (std::vector<std::string>{"El", "la"}));
    EXPECT_TRUE(words.ofLength(9).empty());
    // Lengths with no words, including 0, give an empty list.
    EXPECT_TRUE(words.ofLength(0).empty());
}

// The built-in material has words of every size from 3 to 6, so a real-words start finds words in
// either language.
TEST(RainWords, TheLessonMaterialHasPiecesOfEveryGroupSizeInBothLanguages) {
    for (int language : {0, 1})
        for (int n = 3; n <= 6; ++n)
            EXPECT_FALSE(rainWords(language).ofLength(n).empty()) << "language " << language << " n " << n;
}

}  // namespace
}  // namespace teclora

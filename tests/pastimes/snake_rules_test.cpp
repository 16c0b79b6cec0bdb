// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plugins/libraries/pastimes/rules/snake.h"

#include <gtest/gtest.h>

#include <random>

#include "../core/temp_folder.h"
#include "platform/plugins/libraries/pastimes/rules/best_scores.h"

namespace teclora::pastimes {
namespace {

// Returns a RandomBelow that draws uniformly from 0 to n - 1. For that range n must be at least 1.
// The engine lives in a shared_ptr, so every copy of the function pulls from one sequence, and the
// same seed always gives the same fruit squares.
RandomBelow seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
}

TEST(Snake, StartsShortInTheMiddleHeadingRight) {
    // On a 10 x 6 field the head starts at (10/2, 6/2) = (5, 3).
    Snake snake(10, 6, seeded(1));
    EXPECT_EQ(snake.length(), Snake::kStartLength);
    EXPECT_EQ(snake.body().front(), (SnakeSquare{5, 3}));
    EXPECT_EQ(snake.heading(), Heading::Right);
    ASSERT_TRUE(snake.hasFruit());
    for (const SnakeSquare& s : snake.body()) EXPECT_NE(s, snake.fruit());
}

// The snake starts as (5,3),(4,3),(3,3), heading right. The first step reaches (6,3) and the tail
// leaves (3,3), so the length stays 3. The second step eats at (7,3): the head advances but the
// tail stays on (4,3), giving length 4. The third step, with no fruit ahead, moves the tail on to
// (5,3).
TEST(Snake, CrawlsOneSquareAStepAndGrowsByOneForEachFruit) {
    Snake snake(10, 6, seeded(1));
    snake.setFruit({7, 3});
    SnakeStep step = snake.step();
    EXPECT_TRUE(step.moved);
    EXPECT_FALSE(step.ate);
    EXPECT_EQ(snake.length(), 3);
    EXPECT_EQ(snake.body().front(), (SnakeSquare{6, 3}));
    EXPECT_EQ(snake.body().back(), (SnakeSquare{4, 3}));

    step = snake.step();
    EXPECT_TRUE(step.ate);
    EXPECT_EQ(snake.length(), 4);
    EXPECT_EQ(snake.body().back(), (SnakeSquare{4, 3})) << "the tail waits one step";
    EXPECT_EQ(snake.score(), Snake::kPointsPerFruit);
    EXPECT_EQ(snake.fruitsEaten(), 1);
    ASSERT_TRUE(snake.hasFruit());
    for (const SnakeSquare& s : snake.body()) EXPECT_NE(s, snake.fruit()) << "a new fruit on a free square";

    snake.setFruit({0, 0});
    snake.step();
    EXPECT_EQ(snake.length(), 4);
    EXPECT_EQ(snake.body().back(), (SnakeSquare{5, 3}));
}

// In each case the head sits on an edge and points outward. The crash leaves the snake in place
// and ends the game. After that, neither a further step nor a turn is accepted.
TEST(Snake, WallsEndTheGame) {
    struct Case {
        Heading heading;
        SnakeSquare head;
        SnakeSquare neck;
    };
    // A two-square snake with its head on each edge of a 6 x 5 field, heading out.
    const Case cases[] = {{Heading::Up, {2, 0}, {2, 1}},
                          {Heading::Down, {2, 4}, {2, 3}},
                          {Heading::Left, {0, 2}, {1, 2}},
                          {Heading::Right, {5, 2}, {4, 2}}};
    for (const Case& c : cases) {
        Snake snake(6, 5, seeded(1));
        // place() takes the body head first, followed by the heading. The fruit at (3,3) lies off
        // every path.
        snake.place({c.head, c.neck}, c.heading);
        snake.setFruit({3, 3});
        const SnakeStep step = snake.step();
        EXPECT_TRUE(step.crashed) << static_cast<int>(c.heading);
        EXPECT_FALSE(step.moved);
        EXPECT_TRUE(snake.over());
        EXPECT_EQ(snake.body().front(), c.head) << "the snake stays where it hit";
        EXPECT_FALSE(snake.step().moved);
        EXPECT_FALSE(snake.turn(Heading::Down == c.heading ? Heading::Left : Heading::Down));
    }
}

TEST(Snake, RunningIntoItselfEndsTheGameButItsVanishingTailDoesNot) {
    // A five-square snake curled round: turning down runs into its own body.
    Snake bitten(8, 8, seeded(1));
    // Turning down from (3,3) leads to (3,4). That is the fourth body square, not the tail (2,4),
    // so the step crashes.
    bitten.place({{3, 3}, {4, 3}, {4, 4}, {3, 4}, {2, 4}}, Heading::Left);
    bitten.setFruit({7, 7});
    ASSERT_TRUE(bitten.turn(Heading::Down));
    EXPECT_TRUE(bitten.step().crashed);

    // A four-square ring: the head takes the square the tail leaves in the same step.
    Snake ring(8, 8, seeded(1));
    // Turning down again leads to (3,4), but in this ring that square is the tail. The tail leaves
    // it in the same step, so the move succeeds.
    ring.place({{3, 3}, {4, 3}, {4, 4}, {3, 4}}, Heading::Left);
    ring.setFruit({7, 7});
    ASSERT_TRUE(ring.turn(Heading::Down));
    const SnakeStep step = ring.step();
    EXPECT_FALSE(step.crashed);
    EXPECT_TRUE(step.moved);
    EXPECT_EQ(ring.body().front(), (SnakeSquare{3, 4}));
}

// The snake starts heading right on a 12 x 12 field. A reversal is refused, and so is a turn to
// the current heading. At most two turns wait in the queue: Down after Up, Left is refused even
// though it is not a reversal of Left. Up then Left over two steps moves the head to (x-1, y-1).
TEST(Snake, TurnsQueueButNeverReverse) {
    Snake snake(12, 12, seeded(1));
    snake.setFruit({0, 0});
    EXPECT_FALSE(snake.turn(Heading::Left)) << "back onto its neck";
    EXPECT_FALSE(snake.turn(Heading::Right)) << "already heading there";
    // Two quick keys make a U-turn over two steps; a third waits for none.
    EXPECT_TRUE(snake.turn(Heading::Up));
    EXPECT_TRUE(snake.turn(Heading::Left));
    EXPECT_FALSE(snake.turn(Heading::Down));
    const SnakeSquare head = snake.body().front();
    snake.step();
    snake.step();
    EXPECT_EQ(snake.body().front(), (SnakeSquare{head.x - 1, head.y - 1}));
    EXPECT_EQ(snake.heading(), Heading::Left);
    EXPECT_FALSE(snake.step().crashed);
}

TEST(Snake, QuickensEveryFewFruitsAndScoresMore) {
    // A 30 x 3 field leaves room for a straight run along row 1. Each fruit is placed just ahead
    // of the head, so every step eats.
    Snake snake(30, 3, seeded(1));
    snake.place({{2, 1}, {1, 1}, {0, 1}}, Heading::Right);
    EXPECT_EQ(snake.stepMs(), Snake::kFirstStepMs);
    int expected = 0;
    for (int i = 0; i < Snake::kFruitsPerLevel; ++i) {
        const SnakeSquare head = snake.body().front();
        snake.setFruit({head.x + 1, head.y});
        expected += Snake::kPointsPerFruit;
        ASSERT_TRUE(snake.step().ate);
    }
    // Every fruit in the loop counts at the single rate, so the level rises only after the fruit
    // that completes the level has been scored.
    EXPECT_EQ(snake.score(), expected);
    EXPECT_EQ(snake.level(), 2);
    EXPECT_EQ(snake.stepMs(), Snake::kFirstStepMs - Snake::kStepMsPerLevel);
    const SnakeSquare head = snake.body().front();
    snake.setFruit({head.x + 1, head.y});
    snake.step();
    // From level 2 each fruit earns level × kPointsPerFruit, and the step time has dropped by
    // kStepMsPerLevel.
    EXPECT_EQ(snake.score(), expected + 2 * Snake::kPointsPerFruit) << "a fruit at level 2 is worth double";
}

TEST(Snake, PaceNeverSlowsAndStopsAtTheFastest) {
    // An 80-wide field fits the 70 eaten fruits: the head goes from x = 2 to x = 72 without
    // touching the wall.
    Snake snake(80, 3, seeded(1));
    snake.place({{2, 1}, {1, 1}, {0, 1}}, Heading::Right);
    int previous = snake.stepMs();
    for (int i = 0; i < 70; ++i) {
        const SnakeSquare head = snake.body().front();
        snake.setFruit({head.x + 1, head.y});
        ASSERT_TRUE(snake.step().ate);
        EXPECT_LE(snake.stepMs(), previous);
        previous = snake.stepMs();
    }
    EXPECT_EQ(snake.stepMs(), Snake::kFastestStepMs);
}

TEST(Snake, FillingTheFieldWins) {
    // A 5 x 3 field with one square left free, the fruit on it.
    Snake snake(5, 3, seeded(1));
    // The 14 body squares and the fruit at (4,2) cover all 5 × 3 = 15 squares. Eating the fruit
    // fills the field, which ends the game without a crash and leaves no free square for a new
    // fruit.
    snake.place({{3, 2},
                 {2, 2},
                 {1, 2},
                 {0, 2},
                 {0, 1},
                 {1, 1},
                 {2, 1},
                 {3, 1},
                 {4, 1},
                 {4, 0},
                 {3, 0},
                 {2, 0},
                 {1, 0},
                 {0, 0}},
                Heading::Right);
    snake.setFruit({4, 2});
    const SnakeStep step = snake.step();
    EXPECT_TRUE(step.ate);
    EXPECT_TRUE(step.filled);
    EXPECT_TRUE(snake.over());
    EXPECT_FALSE(snake.crashed());
    EXPECT_EQ(snake.length(), 15);
    EXPECT_FALSE(snake.hasFruit());
}

TEST(SnakeKeys, FourDistinctLettersSteer) {
    struct Case {
        const char* text;
        bool accepted;
        const char* stored;
    };
    // A key set is accepted only if it has exactly four distinct letters once spaces are dropped
    // and case is ignored. "wAsa" fails because "a" and "A" count as the same letter. An accepted
    // set is stored in upper case.
    const Case cases[] = {
        {"WASD", true, "WASD"},
        {"wasd", true, "WASD"},
        {"i j k l", true, "IJKL"},
        {"\xF1"
         "ert",
         true,
         "\xD1"
         "ERT"},  // ñ counts as a letter
        {"WAS", false, ""},
        {"WASDX", false, ""},
        {"WAWD", false, ""},
        {"wAsa", false, ""},
        {"WA1D", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        const auto keys = parseSnakeKeys(c.text);
        EXPECT_EQ(keys.has_value(), c.accepted) << c.text;
        if (keys) {
            EXPECT_EQ(snakeKeysText(*keys), c.stored);
        }
    }
    // The four letters steer up, left, down and right in that order, and either case matches. A
    // letter outside the set returns nullopt.
    const SnakeKeys keys = *parseSnakeKeys("IJKL");
    EXPECT_EQ(snakeKeyHeading(keys, 'i'), Heading::Up);
    EXPECT_EQ(snakeKeyHeading(keys, 'J'), Heading::Left);
    EXPECT_EQ(snakeKeyHeading(keys, 'k'), Heading::Down);
    EXPECT_EQ(snakeKeyHeading(keys, 'L'), Heading::Right);
    EXPECT_EQ(snakeKeyHeading(keys, 'w'), std::nullopt);
    const SnakeKeys spanish = *parseSnakeKeys("\xD1PLO");
    EXPECT_EQ(snakeKeyHeading(spanish, '\xF1'), Heading::Up) << "lower-case ñ";
}

// The letters are saved in the same file as the best scores, so saving them must keep the scores
// already there. Loading falls back to WASD when the letters are missing or not four distinct
// letters ("QQQQ"), and also when the path is empty or the file does not exist. Saving reports
// false when the path is empty or the folder is absent.
TEST(SnakeKeys, LettersAreKeptBesideTheScores) {
    TempFolder folder;
    BestScores scores(folder.root().string());
    scores.offer("Serpiente", "Puntos", 120, ScoreOrder::HigherIsBetter);
    const std::string path = scores.path();
    EXPECT_EQ(snakeKeysText(loadSnakeKeys(path)), "WASD") << "none chosen yet";
    ASSERT_TRUE(saveSnakeKeys(path, *parseSnakeKeys("ijkl")));
    EXPECT_EQ(snakeKeysText(loadSnakeKeys(path)), "IJKL");
    EXPECT_EQ(scores.best("Serpiente", "Puntos"), 120) << "the score survives the letters";

    // A damaged value or no file at all falls back to the usual letters.
    const std::string damaged = folder.write("damaged.ini", "[Serpiente]\r\nTeclas=QQQQ\r\n");
    EXPECT_EQ(snakeKeysText(loadSnakeKeys(damaged)), "WASD");
    EXPECT_EQ(snakeKeysText(loadSnakeKeys(folder.path("missing.ini"))), "WASD");
    EXPECT_EQ(snakeKeysText(loadSnakeKeys("")), "WASD");
    EXPECT_FALSE(saveSnakeKeys("", SnakeKeys{}));
    EXPECT_FALSE(saveSnakeKeys(folder.path("no/such/folder/x.ini"), SnakeKeys{}));
}

}  // namespace
}  // namespace teclora::pastimes

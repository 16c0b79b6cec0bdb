// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plugins/libraries/pastimes/rules/tetris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace teclora::pastimes {
namespace {

// Uses the same seeded source as the snake tests: uniform over 0 to n - 1, with one shared engine
// so a seed always gives the same run of pieces.
RandomBelow seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
}

// Turns a shape into a set of squares, so two shapes compare equal whatever order their squares
// are listed in.
std::set<std::pair<int, int>> asSet(const std::array<Square, 4>& squares) {
    std::set<std::pair<int, int>> set;
    for (const Square& s : squares) set.insert({s.x, s.y});
    return set;
}

constexpr Tetromino kAll[] = {Tetromino::I, Tetromino::O, Tetromino::T, Tetromino::S,
                              Tetromino::Z, Tetromino::J, Tetromino::L};

// Rotations count clockwise from 0, the spawn state. The squares are given in the piece's own box.
// For example, T at rotation 1 fills column 1 from rows 0 to 2 and sticks out at (2,1), pointing
// right. O is the same in every rotation.
TEST(TetrisPieces, TurnedShapesAreTheUsualOnes) {
    using Set = std::set<std::pair<int, int>>;
    EXPECT_EQ(asSet(tetrominoSquares(Tetromino::T, 1)), (Set{{1, 0}, {1, 1}, {2, 1}, {1, 2}}))
        << "T points right";
    EXPECT_EQ(asSet(tetrominoSquares(Tetromino::T, 2)), (Set{{0, 1}, {1, 1}, {2, 1}, {1, 2}}))
        << "T points down";
    EXPECT_EQ(asSet(tetrominoSquares(Tetromino::I, 1)), (Set{{2, 0}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(asSet(tetrominoSquares(Tetromino::I, 2)), (Set{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(asSet(tetrominoSquares(Tetromino::J, 1)), (Set{{1, 0}, {2, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(asSet(tetrominoSquares(Tetromino::L, 3)), (Set{{0, 0}, {1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(asSet(tetrominoSquares(Tetromino::O, 1)), asSet(tetrominoSquares(Tetromino::O, 0)));
}

// At (3,8) in an empty well, four clockwise turns, or one turn and its reverse, bring back the
// starting squares. The position also stays put, which shows the first kick test, no move,
// succeeded.
TEST(TetrisPieces, TurnsInTheOpenWellComeBackToTheStart) {
    for (Tetromino piece : kAll) {
        Tetris game(seeded(1));
        game.setPiece(piece, 3, 8);
        const auto start = asSet(game.pieceSquares());
        for (int i = 0; i < 4; ++i) game.rotate(true);
        EXPECT_EQ(asSet(game.pieceSquares()), start) << static_cast<int>(piece);
        game.rotate(true);
        game.rotate(false);
        EXPECT_EQ(asSet(game.pieceSquares()), start) << static_cast<int>(piece);
        EXPECT_EQ(game.pieceX(), 3);
        EXPECT_EQ(game.pieceY(), 8) << "no kick is needed in the open";
    }
}

// One rotation case: the piece starts at x, y with the given rotation, turns one way, and must end
// at the wanted position and rotation.
struct KickCase {
    const char* name;
    Tetromino piece;
    int x, y, rotation;
    bool clockwise;
    int wantX, wantY, wantRotation;
};

TEST(TetrisPieces, WallAndFloorKicks) {
    const KickCase cases[] = {
        // T pointing right against the left wall turns down by stepping one square right.
        {"T off the left wall", Tetromino::T, -1, 10, 1, true, 0, 10, 2},
        // The upright bar against the right wall lies down one square further left.
        {"I off the right wall", Tetromino::I, 7, 10, 1, true, 6, 10, 2},
        // The flat bar on the floor stands up only by the last test: one right, two up.
        {"I off the floor", Tetromino::I, 3, 20, 0, true, 4, 18, 1},
        // Counter-clockwise at the right wall: T pointing left turns down one square left.
        {"T off the right wall", Tetromino::T, 8, 10, 3, false, 7, 10, 2},
    };
    for (const KickCase& c : cases) {
        Tetris game(seeded(1));
        game.setPiece(c.piece, c.x, c.y, c.rotation);
        EXPECT_TRUE(game.rotate(c.clockwise)) << c.name;
        EXPECT_EQ(game.pieceX(), c.wantX) << c.name;
        EXPECT_EQ(game.pieceY(), c.wantY) << c.name;
        EXPECT_EQ(game.rotation(), c.wantRotation) << c.name;
    }
}

// Each turn has five kick offsets, tried in order. A negative y moves the piece up.
TEST(TetrisPieces, KickTablesFollowTheUsualOrder) {
    // The first test is always no move; J L S T Z share one table, I has its own; O never kicks.
    for (Tetromino piece : kAll) {
        for (int from = 0; from < 4; ++from) {
            EXPECT_EQ(tetrominoKicks(piece, from, from + 1)[0], (Square{0, 0}));
        }
    }
    EXPECT_EQ(tetrominoKicks(Tetromino::T, 0, 1), tetrominoKicks(Tetromino::Z, 0, 1));
    EXPECT_EQ(tetrominoKicks(Tetromino::T, 0, 1)[2], (Square{-1, -1})) << "left and up";
    EXPECT_EQ(tetrominoKicks(Tetromino::I, 0, 1)[4], (Square{1, -2}));
    EXPECT_EQ(tetrominoKicks(Tetromino::T, 2, 3)[3], (Square{0, 2})) << "two down";
    // A turn and its reverse undo each other's kicks.
    for (Tetromino piece : {Tetromino::T, Tetromino::I}) {
        for (int from = 0; from < 4; ++from) {
            const auto there = tetrominoKicks(piece, from, (from + 1) % 4);
            const auto back = tetrominoKicks(piece, (from + 1) % 4, from);
            // Each offset of the reverse turn is the negation of the forward one, so turning and
            // turning back restores the position even after a kick.
            for (int i = 0; i < 5; ++i) EXPECT_EQ(there[i], (Square{-back[i].x, -back[i].y}));
        }
    }
}

// T at (3,19) with rotation 0 fills exactly the holes (4,19) and (3..5,20), with full rows all
// around. Every kick position collides, so both turns fail and the piece is left unchanged.
TEST(TetrisPieces, BoxedInPieceDoesNotTurn) {
    Tetris game(seeded(1));
    game.setRow(18, "##########");
    game.setRow(19, "####.#####");
    game.setRow(20, "###...####");
    game.setRow(21, "##########");
    game.setPiece(Tetromino::T, 3, 19);
    EXPECT_FALSE(game.rotate(true));
    EXPECT_FALSE(game.rotate(false));
    EXPECT_EQ(game.rotation(), 0);
    EXPECT_EQ(game.pieceX(), 3);
    EXPECT_EQ(game.pieceY(), 19);
}

TEST(TetrisRows, ClearsScoreByCountAndLevel) {
    struct Case {
        int rows;
        int level;
        int points;
    };
    // Line points are 100, 300, 500 or 800 for 1 to 4 rows, times the level. For example, 4 rows
    // at level 3 give 800 × 3 = 2400.
    const Case cases[] = {{1, 1, 100}, {2, 1, 300}, {3, 1, 500}, {4, 1, 800}, {1, 3, 300}, {4, 3, 2400}};
    for (const Case& c : cases) {
        Tetris game(seeded(2));
        game.setLevel(c.level);
        for (int i = 0; i < c.rows; ++i) game.setRow(Tetris::kRows - 1 - i, "#########.");
        game.setRow(Tetris::kRows - 1 - c.rows, "#.........");  // a marker that must fall by c.rows
        game.setPiece(Tetromino::I, 7, 2, 1);                   // upright, in the last column
        const TetrisStep result = game.hardDrop();
        EXPECT_TRUE(result.locked);
        EXPECT_EQ(result.rowsCleared, c.rows);
        EXPECT_EQ(game.lines(), c.rows);
        EXPECT_EQ(game.score(), c.points + 2 * 16) << c.rows << " rows at level " << c.level;
        // setRow's '#' reads back as 2, so this checks that the marker square moved down onto the
        // floor row.
        EXPECT_EQ(game.at(0, Tetris::kRows - 1), 2) << "the marker fell to the floor";
        EXPECT_EQ(game.at(1, Tetris::kRows - 1), 0);
        // The bar's squares that were not in a full row stay, fallen with the rest.
        int left = 0;
        // Counts the bar squares left in column 9: the 4 squares minus one for each cleared row.
        for (int y = 0; y < Tetris::kRows; ++y) left += game.at(9, y) != 0 ? 1 : 0;
        EXPECT_EQ(left, 4 - c.rows);
    }
}

TEST(TetrisRows, OnlyFullRowsGo) {
    Tetris game(seeded(2));
    // Row 20 has holes at columns 8 and 9. The bar fills only column 9 there, so row 21 clears and
    // row 20 does not.
    game.setRow(21, "#########.");
    game.setRow(20, "########..");
    game.setPiece(Tetromino::I, 7, 2, 1);
    EXPECT_EQ(game.hardDrop().rowsCleared, 1);
    // The row below full is now the floor row; the bar's upper squares fell with it.
    EXPECT_EQ(game.at(8, 21), 0);
    EXPECT_NE(game.at(9, 21), 0);
    EXPECT_EQ(game.at(0, 21), 2);
    EXPECT_EQ(game.at(0, 20), 0);
}

// A soft drop earns 1 point per row and a hard drop earns 2. ghostY is the row where the piece
// would land: from y = 4, the T's bottom goes from row 5 to row 21, a distance of 16.
TEST(TetrisScore, DropsEarnPointsPerRow) {
    Tetris game(seeded(3));
    game.setPiece(Tetromino::T, 3, 2);
    EXPECT_TRUE(game.softDrop().moved);
    EXPECT_TRUE(game.softDrop().moved);
    EXPECT_EQ(game.score(), 2);
    EXPECT_EQ(game.pieceY(), 4);
    const int distance = game.ghostY() - game.pieceY();
    EXPECT_EQ(distance, 16);
    EXPECT_TRUE(game.hardDrop().locked);
    EXPECT_EQ(game.score(), 2 + 2 * distance);
    // Gravity earns nothing.
    const int before = game.score();
    // This step moves the next piece, which spawned after the lock. Falling by gravity adds
    // nothing to the score.
    EXPECT_TRUE(game.step().moved);
    EXPECT_EQ(game.score(), before);
}

// Each round clears 2 rows at level 1 for 300 + 32 points, so five rounds make 10 rows. The level
// rises only after the tenth row is scored, and the falling interval then follows gravityMs(2).
TEST(TetrisLevels, TenRowsRaiseTheLevelAndThePace) {
    Tetris game(seeded(4));
    int expected = 0;
    for (int k = 0; k < 5; ++k) {
        game.setRow(20, "#########.");
        game.setRow(21, "#########.");
        game.setPiece(Tetromino::I, 7, 2, 1);
        EXPECT_EQ(game.level(), 1);
        EXPECT_EQ(game.hardDrop().rowsCleared, 2);
        expected += 300 + 2 * 16;
        // Clear what the bar left behind, so every round starts alike.
        game.setRow(20, "..........");
        game.setRow(21, "..........");
    }
    EXPECT_EQ(game.lines(), 10);
    EXPECT_EQ(game.score(), expected) << "the tenth row still scores at level 1";
    EXPECT_EQ(game.level(), 2);
    game.setPiece(Tetromino::T, 3, 2);
    EXPECT_EQ(game.nextStepMs(), gravityMs(2));
}

// The interval falls strictly from level to level until it reaches 20 ms. It is 20 at kMaxLevel,
// and higher levels are held at that value.
TEST(TetrisLevels, PaceQuickensLevelByLevelDownToAFloor) {
    EXPECT_EQ(gravityMs(1), 1000);
    EXPECT_EQ(gravityMs(2), 793);
    EXPECT_EQ(gravityMs(3), 618);
    int previous = gravityMs(1);
    for (int level = 2; level <= Tetris::kMaxLevel; ++level) {
        const int pace = gravityMs(level);
        EXPECT_GE(pace, 20);
        if (previous > 20) {
            EXPECT_LT(pace, previous) << level;
        }
        previous = pace;
    }
    EXPECT_EQ(gravityMs(Tetris::kMaxLevel), 20);
    EXPECT_EQ(gravityMs(99), gravityMs(Tetris::kMaxLevel));
}

// A falling piece waits the gravity interval, but one resting on the floor (T at y = 20 reaches
// row 21) waits kLockDelayMs instead. Moving left along the floor keeps it resting, and the next
// step locks it.
TEST(TetrisLevels, RestingPieceWaitsTheLockDelayAtFastLevels) {
    Tetris game(seeded(5));
    game.setLevel(10);
    game.setPiece(Tetromino::T, 3, 2);
    EXPECT_EQ(game.nextStepMs(), gravityMs(10));
    game.setPiece(Tetromino::T, 3, 20);
    ASSERT_TRUE(game.resting());
    EXPECT_EQ(game.nextStepMs(), Tetris::kLockDelayMs);
    // Sliding along the floor keeps it there; the next step locks it.
    EXPECT_TRUE(game.moveLeft());
    EXPECT_TRUE(game.step().locked);
}

TEST(TetrisEnd, NoRoomForTheNextPieceEndsTheGame) {
    Tetris game(seeded(6));
    for (int y = 0; y < Tetris::kRows; ++y) game.setRow(y, "#..#######");
    game.setPiece(Tetromino::I, -1, 0, 1);
    const TetrisStep result = game.hardDrop();
    EXPECT_TRUE(result.locked);
    EXPECT_EQ(result.rowsCleared, 0);
    EXPECT_TRUE(result.gameOver);
    EXPECT_TRUE(game.gameOver());
    // Once the game is over, moves, turns, steps and drops do nothing and the score is frozen.
    // Only reset() clears the board and the score.
    EXPECT_FALSE(game.moveLeft());
    EXPECT_FALSE(game.rotate(true));
    EXPECT_FALSE(game.step().moved);
    const int score = game.score();
    game.hardDrop();
    EXPECT_EQ(game.score(), score);
    game.reset();
    EXPECT_FALSE(game.gameOver());
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.at(0, 21), 0);
}

TEST(TetrisEnd, PieceLockedAboveTheWellEndsTheGame) {
    Tetris game(seeded(6));
    // The stack fills the well from kHiddenRows down, so the O comes to rest inside the hidden
    // rows. Locking it there ends the game.
    for (int y = Tetris::kHiddenRows; y < Tetris::kRows; ++y) game.setRow(y, "#.########");
    game.setPiece(Tetromino::O, -1, 0);  // in the hidden rows, resting on the stack
    EXPECT_TRUE(game.step().gameOver);
}

// For 20 seeds, each of the first two groups of seven pieces must hold all seven kinds. Each piece
// is dropped into an empty well and the board is wiped after it, so a game over never cuts the run
// short. next() must become current() after each lock.
TEST(TetrisBag, EverySevenPiecesBringEachPieceOnce) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        Tetris game(seeded(seed));
        std::set<Tetromino> first, second;
        for (int i = 0; i < 14; ++i) {
            (i < 7 ? first : second).insert(game.current());
            const Tetromino next = game.next();
            game.setPiece(game.current(), 3, 2);  // drop each into an empty well: no game over
            game.hardDrop();
            for (int y = 0; y < Tetris::kRows; ++y) game.setRow(y, "..........");
            EXPECT_EQ(game.current(), next);
        }
        EXPECT_EQ(first.size(), 7u) << "seed " << seed;
        EXPECT_EQ(second.size(), 7u) << "seed " << seed;
    }
}

}  // namespace
}  // namespace teclora::pastimes

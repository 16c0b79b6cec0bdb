// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plugins/libraries/pastimes/rules/minesweeper.h"

#include <gtest/gtest.h>

#include <random>

namespace teclora::pastimes {
namespace {

// The engine sits behind a shared pointer, so every copy of the returned callable draws from one
// sequence; each call yields a value from 0 to `n - 1`, for an `n` of at least 1.
RandomBelow seeded(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
}

int countMines(const Minesweeper& game) {
    int n = 0;
    for (int r = 0; r < game.rows(); ++r)
        for (int c = 0; c < game.columns(); ++c) n += game.isMine(c, r) ? 1 : 0;
    return n;
}

TEST(Minesweeper, FirstOpeningIsNeverAMineAndOpensARegion) {
    for (MineSize size : kAllMineSizes) {
        const MineFieldSpec spec = mineFieldSpec(size);
        // Corners, an edge and the middle, over many layouts.
        const std::pair<int, int> starts[] = {{0, 0},
                                              {spec.columns - 1, spec.rows - 1},
                                              {spec.columns - 1, 0},
                                              {0, spec.rows / 2},
                                              {spec.columns / 2, spec.rows / 2}};
        // Each of 40 seeds is tried from 5 starts, with a fresh game each time so that every
        // opening is a first opening.
        for (unsigned seed = 0; seed < 40; ++seed) {
            for (auto [c, r] : starts) {
                Minesweeper game(size, seeded(seed));
                const MineAction action = game.open(c, r);
                ASSERT_FALSE(action.exploded) << mineSizeKey(size) << " seed " << seed;
                EXPECT_EQ(game.state(), MineState::Playing);
                EXPECT_FALSE(game.isMine(c, r));
                // A count of zero means the first cell's neighbours are free of mines too, so the
                // flood must open more than that one cell.
                EXPECT_EQ(game.adjacentMines(c, r), 0) << "the first cell opens a region";
                EXPECT_GT(action.opened, 1);
                // The mine count still matches the spec, so mines kept off the first cell are
                // placed elsewhere, not dropped.
                EXPECT_EQ(countMines(game), spec.mines);
            }
        }
    }
}

TEST(Minesweeper, CrowdedFieldStillSparesTheFirstCell) {
    // 8 mines in 9 cells leave no room around the first cell: only that cell is spared, and opening it
    // wins at once.
    Minesweeper game(MineFieldSpec{3, 3, 8}, seeded(7));
    const MineAction action = game.open(1, 1);
    EXPECT_FALSE(action.exploded);
    EXPECT_TRUE(action.won);
    // All eight neighbours of the centre are mines.
    EXPECT_EQ(game.adjacentMines(1, 1), 8);
    EXPECT_EQ(countMines(game), 8);
    EXPECT_EQ(game.minesLeft(), 0);
}

TEST(Minesweeper, FloodFillStopsAtNumbersAndRespectsFlags) {
    // A wall of mines down column 3 splits a 6 x 4 field in two.
    Minesweeper game(MineFieldSpec{6, 4, 4}, seeded(1));
    // Mines laid by hand take the place of random ones; the four positions match the spec's count
    // of 4.
    game.layMines({{3, 0}, {3, 1}, {3, 2}, {3, 3}});
    game.toggleFlag(0, 3);
    const MineAction left = game.open(0, 0);
    // The left region is 3 columns by 4 rows, 12 cells, less the flagged (0,3), giving 11. In the
    // picture, '.' is open and empty, a digit is an open count, '#' is closed and 'F' is a flag.
    // (2,1) touches the mines at rows 0, 1 and 2 of column 3, so it shows 3.
    EXPECT_EQ(left.opened, 11);
    EXPECT_EQ(game.picture(),
              "..2###\n"
              "..3###\n"
              "..3###\n"
              "F.2###\n");
    EXPECT_EQ(game.state(), MineState::Playing);

    game.toggleFlag(0, 3);
    // Its neighbours are already open, so unflagging and opening (0,3) adds just that one cell.
    EXPECT_EQ(game.open(0, 3).opened, 1);
    const MineAction right = game.open(5, 2);
    // (5,2) has no mine beside it, so the flood opens all 8 cells of columns 4 and 5. These are
    // the last safe cells, so the game is won.
    EXPECT_EQ(right.opened, 8);
    EXPECT_TRUE(right.won);
    EXPECT_EQ(game.state(), MineState::Won);
    EXPECT_EQ(game.minesLeft(), 0) << "a win flags every mine";
}

TEST(Minesweeper, ChordOpensNeighboursOnlyWhenTheFlagsMatch) {
    // Mine at (0,0); (1,1) counts 1.
    Minesweeper game(MineFieldSpec{4, 4, 2}, seeded(1));
    game.layMines({{0, 0}, {3, 3}});
    // (1,1) has a count of 1, so only that cell opens.
    game.open(1, 1);
    ASSERT_EQ(game.adjacentMines(1, 1), 1);
    ASSERT_EQ(game.picture(),
              "####\n"
              "#1##\n"
              "####\n"
              "####\n");

    // Opening an open numbered cell is a chord; it opens nothing until the flags around the cell
    // equal its count.
    EXPECT_EQ(game.open(1, 1).opened, 0) << "no flag yet";
    game.toggleFlag(0, 0);
    const MineAction chord = game.open(1, 1);
    EXPECT_FALSE(chord.exploded);
    // Of 14 safe cells one was open, so the chord opens the other 13, flooding on through the
    // cells whose count is zero.
    EXPECT_EQ(chord.opened, 13);
    EXPECT_EQ(game.picture(),
              "F1..\n"
              "11..\n"
              "..11\n"
              "..1F\n");
    EXPECT_TRUE(chord.won) << "the last safe cells were opened";
}

TEST(Minesweeper, ChordOnAWrongFlagLoses) {
    Minesweeper game(MineFieldSpec{4, 4, 1}, seeded(1));
    game.layMines({{0, 0}});
    game.open(1, 1);
    game.toggleFlag(2, 2);  // the wrong neighbour
    // One flag matches the count of 1 even though it is on the wrong cell, so the chord opens the
    // real mine at (0,0).
    const MineAction chord = game.open(1, 1);
    EXPECT_TRUE(chord.exploded);
    EXPECT_EQ(game.state(), MineState::Lost);
    // `exploded()` gives the column and row of the mine that was opened.
    EXPECT_EQ(game.exploded(), (std::pair<int, int>{0, 0}));
}

TEST(Minesweeper, OpeningAMineLosesAndFreezesTheGame) {
    Minesweeper game(MineFieldSpec{3, 3, 2}, seeded(1));
    game.layMines({{0, 0}, {2, 2}});
    game.tick();
    // With mines laid by hand, the first opening is not spared and can land on a mine.
    const MineAction boom = game.open(2, 2);
    EXPECT_TRUE(boom.exploded);
    EXPECT_EQ(game.state(), MineState::Lost);
    // After a loss the picture shows every mine as '*' and leaves the other cells closed.
    EXPECT_EQ(game.picture(),
              "*##\n"
              "###\n"
              "##*\n");
    // Nothing moves after the end: no cell, no flag, no clock.
    EXPECT_EQ(game.open(1, 0).opened, 0);
    EXPECT_FALSE(game.toggleFlag(1, 0).flagChanged);
    game.tick();
    // The tick after the loss leaves the count at 1.
    EXPECT_EQ(game.seconds(), 1);
}

TEST(Minesweeper, ClockRunsOnlyDuringAGameAndStopsAt999) {
    Minesweeper game(MineSize::Small, seeded(3));
    game.tick();
    EXPECT_EQ(game.seconds(), 0) << "no clock before the first cell";
    game.open(4, 4);
    for (int i = 0; i < 1200; ++i) game.tick();
    // Twelve hundred ticks would pass 999, but the clock holds at 999.
    EXPECT_EQ(game.seconds(), 999);
    game.reset();
    // `reset()` clears the clock and returns the game to Ready before any cell is opened.
    EXPECT_EQ(game.seconds(), 0);
    EXPECT_EQ(game.state(), MineState::Ready);
}

TEST(Minesweeper, FlagsCountDownAndNeverGoOnOpenCells) {
    Minesweeper game(MineFieldSpec{5, 5, 3}, seeded(1));
    game.layMines({{0, 0}, {4, 4}, {0, 4}});
    EXPECT_EQ(game.minesLeft(), 3);
    // A flag may go on any closed cell, mine or not.
    EXPECT_TRUE(game.toggleFlag(1, 0).flagChanged);
    EXPECT_TRUE(game.toggleFlag(2, 2).flagChanged);
    EXPECT_TRUE(game.toggleFlag(3, 3).flagChanged);
    EXPECT_TRUE(game.toggleFlag(4, 0).flagChanged);
    // `minesLeft` is mines minus flags: 3 minus 4 gives -1.
    EXPECT_EQ(game.minesLeft(), -1) << "more flags than mines shows below zero";
    EXPECT_EQ(game.open(2, 2).opened, 0) << "a flagged cell does not open";
    game.toggleFlag(2, 2);
    game.open(2, 2);
    // An open cell cannot take a flag.
    EXPECT_FALSE(game.toggleFlag(2, 2).flagChanged);
    // Flags remain on (1,0), (3,3) and (4,0); 3 mines minus 3 flags gives 0.
    EXPECT_EQ(game.minesLeft(), 0);
}

TEST(Minesweeper, FlagBeforeTheFirstOpeningIsKeptAndNotOpened) {
    Minesweeper game(MineSize::Small, seeded(5));
    game.toggleFlag(0, 0);
    // Opening a flagged cell does nothing and does not start the game.
    EXPECT_EQ(game.open(0, 0).opened, 0);
    EXPECT_EQ(game.state(), MineState::Ready);
    game.open(8, 8);
    // The flag survives the first real opening, which places the mines.
    EXPECT_TRUE(game.isFlagged(0, 0));
}

TEST(Minesweeper, CursorStaysInsideTheField) {
    Minesweeper game(MineSize::Large, seeded(1));
    game.moveCursor(-1, -1);
    EXPECT_EQ(game.cursorColumn(), 0);
    EXPECT_EQ(game.cursorRow(), 0);
    game.moveCursor(100, 100);
    // The Large field clamps the cursor at column 29 and row 15, so it is 30 columns by 16 rows.
    EXPECT_EQ(game.cursorColumn(), 29);
    EXPECT_EQ(game.cursorRow(), 15);
    game.reset(mineFieldSpec(MineSize::Small));
    // The Small field is 9 by 9, so the cursor is clamped to 8 in each direction.
    EXPECT_EQ(game.cursorColumn(), 8) << "a smaller field pulls the cursor in";
    EXPECT_EQ(game.cursorRow(), 8);
}

}  // namespace
}  // namespace teclora::pastimes

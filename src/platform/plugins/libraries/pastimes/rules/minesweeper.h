// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Minesweeper: a field of hidden cells, some of them mines. Opening a cell shows how many mines touch
// it; a cell that no mine touches opens its whole region at once. The mines are laid on the first
// opening, away from the opened cell and its neighbours, so a game always starts with a region open.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "random_source.h"

namespace teclora::pastimes {

enum class MineSize { Small, Medium, Large };
inline constexpr MineSize kAllMineSizes[] = {MineSize::Small, MineSize::Medium, MineSize::Large};

struct MineFieldSpec {
    int columns;
    int rows;
    int mines;
};
MineFieldSpec mineFieldSpec(MineSize size);
// The size's name in the best-times store: "Principiante", "Intermedio", "Experto".
const char* mineSizeKey(MineSize size);

enum class MineState { Ready, Playing, Won, Lost };

// What an action changed, for the window's sounds and repaint.
struct MineAction {
    int opened = 0;  // cells opened by it
    bool flagChanged = false;
    bool exploded = false;  // a mine was opened: the game is lost
    bool won = false;       // the last safe cell was opened
};

class Minesweeper {
  public:
    Minesweeper(MineSize size, RandomBelow random);
    Minesweeper(MineFieldSpec spec, RandomBelow random);

    // A new game of the same size: every cell hidden, no mines laid yet, the clock at 0.
    void reset();
    // A new game of another size.
    void reset(MineFieldSpec spec);
    // Lays mines at `mines` (column, row) and starts the game, as if the first cell had been opened
    // elsewhere: for tests and demonstrations.
    void layMines(const std::vector<std::pair<int, int>>& mines);

    // Opens a hidden, unflagged cell; on an open number whose flags match it, opens its other
    // neighbours (a "chord"). Nothing happens once the game is over.
    MineAction open(int column, int row);
    // Puts a flag on a hidden cell or takes it off.
    MineAction toggleFlag(int column, int row);
    // One second of play: counts only while a game is under way.
    void tick();

    // The keyboard cursor: moved by the arrows, stays inside the field.
    void moveCursor(int dx, int dy);
    void setCursor(int column, int row);
    int cursorColumn() const { return cursorColumn_; }
    int cursorRow() const { return cursorRow_; }

    int columns() const { return spec_.columns; }
    int rows() const { return spec_.rows; }
    int mines() const { return spec_.mines; }
    MineState state() const { return state_; }
    bool over() const { return state_ == MineState::Won || state_ == MineState::Lost; }
    int seconds() const { return seconds_; }
    // Mines not yet flagged (negative when there are more flags than mines).
    int minesLeft() const { return spec_.mines - flags_; }
    int hiddenSafeCells() const { return safeHidden_; }

    bool inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < spec_.columns && row < spec_.rows;
    }
    bool isMine(int column, int row) const { return cell(column, row).mine; }
    bool isOpen(int column, int row) const { return cell(column, row).open; }
    bool isFlagged(int column, int row) const { return cell(column, row).flagged; }
    // Mines among the eight neighbours.
    int adjacentMines(int column, int row) const { return cell(column, row).adjacent; }
    // The mine that went off, when lost.
    std::pair<int, int> exploded() const { return exploded_; }

    // The field as text, one line per row: "#" hidden, "F" flag, "*" mine shown, "." or 1..8 open.
    std::string picture() const;

  private:
    struct Cell {
        bool mine = false;
        bool open = false;
        bool flagged = false;
        std::uint8_t adjacent = 0;
    };
    Cell& cell(int column, int row) { return cells_[static_cast<size_t>(row * spec_.columns + column)]; }
    const Cell& cell(int column, int row) const {
        return cells_[static_cast<size_t>(row * spec_.columns + column)];
    }
    void layRandomMines(int column, int row);
    void countNeighbours();
    void openRegion(int column, int row, MineAction& action);
    void finish(bool won, MineAction& action);
    template <typename F>
    void forNeighbours(int column, int row, F&& f) const;

    MineFieldSpec spec_;
    RandomBelow random_;
    std::vector<Cell> cells_;
    MineState state_ = MineState::Ready;
    int flags_ = 0;
    int safeHidden_ = 0;
    int seconds_ = 0;
    int cursorColumn_ = 0;
    int cursorRow_ = 0;
    std::pair<int, int> exploded_{-1, -1};
};

}  // namespace teclora::pastimes

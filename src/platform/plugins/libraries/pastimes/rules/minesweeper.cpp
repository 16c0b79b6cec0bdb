// SPDX-License-Identifier: GPL-3.0-or-later
#include "minesweeper.h"

#include <algorithm>
#include <cstdlib>

namespace teclora::pastimes {

namespace {
constexpr int kMaxSeconds = 999;  // what the three-digit clock shows
}

// These are the preset fields for the three sizes. Any value outside the named cases falls back to
// the small field, as mineSizeKey falls back to its key.
MineFieldSpec mineFieldSpec(MineSize size) {
    switch (size) {
        case MineSize::Small:
            return {9, 9, 10};
        case MineSize::Medium:
            return {16, 16, 40};
        case MineSize::Large:
            return {30, 16, 99};
    }
    return {9, 9, 10};
}

const char* mineSizeKey(MineSize size) {
    switch (size) {
        case MineSize::Small:
            return "Principiante";
        case MineSize::Medium:
            return "Intermedio";
        case MineSize::Large:
            return "Experto";
    }
    return "Principiante";
}

Minesweeper::Minesweeper(MineSize size, RandomBelow random)
    : Minesweeper(mineFieldSpec(size), std::move(random)) {}

Minesweeper::Minesweeper(MineFieldSpec spec, RandomBelow random) : spec_(spec), random_(std::move(random)) {
    reset(spec);
}

void Minesweeper::reset() {
    reset(spec_);
}

// Sizes below 1 become 1. Mines are clamped to 0 through cells − 1, so a 3×3 asked for 20 mines
// gets 8. Ready means no mines are laid yet; the first open lays them. The cursor keeps its place,
// clamped into the new field. The exploded cell (−1, −1) means none.
void Minesweeper::reset(MineFieldSpec spec) {
    spec.columns = std::max(1, spec.columns);
    spec.rows = std::max(1, spec.rows);
    // At least one safe cell, so the first opening is never a mine.
    spec.mines = std::clamp(spec.mines, 0, spec.columns * spec.rows - 1);
    spec_ = spec;
    cells_.assign(static_cast<size_t>(spec_.columns * spec_.rows), Cell{});
    state_ = MineState::Ready;
    flags_ = 0;
    safeHidden_ = spec_.columns * spec_.rows - spec_.mines;
    seconds_ = 0;
    cursorColumn_ = std::min(cursorColumn_, spec_.columns - 1);
    cursorRow_ = std::min(cursorRow_, spec_.rows - 1);
    exploded_ = {-1, -1};
}

template <typename F>
void Minesweeper::forNeighbours(int column, int row, F&& f) const {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx || dy) && inside(column + dx, row + dy)) f(column + dx, row + dy);
        }
    }
}

// Out-of-field and repeated positions are skipped, and the mine count becomes the number actually
// laid. The state becomes Playing at once, so the first open uses these mines instead of drawing
// random ones.
void Minesweeper::layMines(const std::vector<std::pair<int, int>>& mines) {
    for (Cell& c : cells_) c.mine = false;
    int laid = 0;
    for (auto [column, row] : mines) {
        if (inside(column, row) && !cell(column, row).mine) {
            cell(column, row).mine = true;
            ++laid;
        }
    }
    spec_.mines = laid;
    safeHidden_ = spec_.columns * spec_.rows - laid;
    countNeighbours();
    state_ = MineState::Playing;
}

void Minesweeper::layRandomMines(int column, int row) {
    // The candidates: every cell but the opened one and, when the field leaves room, its neighbours.
    std::vector<int> free;
    const auto near = [&](int c, int r) { return std::abs(c - column) <= 1 && std::abs(r - row) <= 1; };
    int neighbourhood = 0;
    forNeighbours(column, row, [&](int, int) { ++neighbourhood; });
    // Neighbours are kept free only when enough cells lie outside the 3×3 block. On 9×9 with 10
    // mines, 81 − 1 − 8 = 72 ≥ 10, so the first open always shows a zero and a region. On 3×3 with
    // 8 mines, 9 − 1 − 8 = 0 < 8, so only the opened cell is spared.
    const bool keepNeighbours = spec_.columns * spec_.rows - 1 - neighbourhood >= spec_.mines;
    for (int r = 0; r < spec_.rows; ++r) {
        for (int c = 0; c < spec_.columns; ++c) {
            if (c == column && r == row) continue;
            if (keepNeighbours && near(c, r)) continue;
            free.push_back(r * spec_.columns + c);
        }
    }
    // A partial Fisher-Yates shuffle picks the mines without repeats.
    for (int i = 0; i < spec_.mines; ++i) {
        const int remaining = static_cast<int>(free.size()) - i;
        // The clamp keeps j inside the unpicked tail [i, free.size()) whatever random_ returns.
        // Because reset caps the mines at cells − 1, free always holds at least spec_.mines
        // candidates.
        const int j = i + std::clamp(random_(remaining), 0, remaining - 1);
        std::swap(free[static_cast<size_t>(i)], free[static_cast<size_t>(j)]);
        cells_[static_cast<size_t>(free[static_cast<size_t>(i)])].mine = true;
    }
    countNeighbours();
}

void Minesweeper::countNeighbours() {
    for (int r = 0; r < spec_.rows; ++r) {
        for (int c = 0; c < spec_.columns; ++c) {
            int n = 0;
            forNeighbours(c, r, [&](int nc, int nr) { n += cell(nc, nr).mine ? 1 : 0; });
            // Every cell's count is stored, mine or not, so opened cells can show their number and
            // open() can check chords.
            cell(c, r).adjacent = static_cast<std::uint8_t>(n);
        }
    }
}

MineAction Minesweeper::open(int column, int row) {
    MineAction action;
    if (over() || !inside(column, row)) return action;
    // A flagged cell in Ready opens nothing and lays no mines, so the field stays unlaid until an
    // unflagged open.
    if (state_ == MineState::Ready) {
        if (cell(column, row).flagged) return action;
        layRandomMines(column, row);
        state_ = MineState::Playing;
    }
    Cell& target = cell(column, row);
    if (target.flagged) return action;
    if (!target.open) {
        if (target.mine) {
            target.open = true;
            exploded_ = {column, row};
            finish(false, action);
            return action;
        }
        openRegion(column, row, action);
    } else if (target.adjacent > 0) {
        // A chord: only when the flags around account for every mine the number counts.
        int flagged = 0;
        forNeighbours(column, row, [&](int c, int r) { flagged += cell(c, r).flagged ? 1 : 0; });
        // Flags are counted, not checked against the mines. A wrong flag leaves a mine in toOpen,
        // and the chord then explodes on it.
        if (flagged != target.adjacent) return action;
        std::vector<std::pair<int, int>> toOpen;
        forNeighbours(column, row, [&](int c, int r) {
            if (!cell(c, r).open && !cell(c, r).flagged) toOpen.emplace_back(c, r);
        });
        for (auto [c, r] : toOpen) {
            if (cell(c, r).open) continue;  // opened meanwhile by a region
            if (cell(c, r).mine) {
                cell(c, r).open = true;
                exploded_ = {c, r};
                finish(false, action);
                return action;
            }
            openRegion(c, r, action);
        }
    }
    // A won game is detected after any open that leaves no safe cell hidden, whether it came from
    // a plain open or a chord.
    if (safeHidden_ == 0) finish(true, action);
    return action;
}

void Minesweeper::openRegion(int column, int row, MineAction& action) {
    // Breadth first over the cells no mine touches; their rims (the numbers) open too, but flags
    // stay as the player left them.
    std::vector<std::pair<int, int>> queue{{column, row}};
    // The queue can hold the same cell more than once. The check on the next line skips repeats,
    // so each safe cell lowers safeHidden_ and counts in action.opened only once. Only cells with
    // a count of 0 spread to their neighbours.
    for (size_t i = 0; i < queue.size(); ++i) {
        auto [c, r] = queue[i];
        Cell& current = cell(c, r);
        if (current.open || current.flagged || current.mine) continue;
        current.open = true;
        --safeHidden_;
        ++action.opened;
        if (current.adjacent == 0) {
            forNeighbours(c, r, [&](int nc, int nr) {
                if (!cell(nc, nr).open) queue.emplace_back(nc, nr);
            });
        }
    }
}

void Minesweeper::finish(bool won, MineAction& action) {
    // A loss leaves the flags as they were, so picture() can still show them next to the revealed
    // mines.
    state_ = won ? MineState::Won : MineState::Lost;
    action.won = won;
    action.exploded = !won;
    if (won) {
        // Every mine is known now: flag them all, so the counter reads 0.
        for (Cell& c : cells_) c.flagged = c.mine;
        flags_ = spec_.mines;
    }
}

MineAction Minesweeper::toggleFlag(int column, int row) {
    MineAction action;
    if (over() || !inside(column, row)) return action;
    Cell& target = cell(column, row);
    if (target.open) return action;
    // Flags can be placed before the first open and in any number. flags_ just counts the flagged
    // cells.
    target.flagged = !target.flagged;
    flags_ += target.flagged ? 1 : -1;
    action.flagChanged = true;
    return action;
}

void Minesweeper::tick() {
    // The clock counts only in Playing, so time before the first open does not count, and it stops
    // at 999.
    if (state_ == MineState::Playing && seconds_ < kMaxSeconds) ++seconds_;
}

void Minesweeper::moveCursor(int dx, int dy) {
    setCursor(cursorColumn_ + dx, cursorRow_ + dy);
}

void Minesweeper::setCursor(int column, int row) {
    // The cursor stops at the edges instead of wrapping: moving left from column 0 stays at 0.
    cursorColumn_ = std::clamp(column, 0, spec_.columns - 1);
    cursorRow_ = std::clamp(row, 0, spec_.rows - 1);
}

std::string Minesweeper::picture() const {
    std::string text;
    for (int r = 0; r < spec_.rows; ++r) {
        for (int c = 0; c < spec_.columns; ++c) {
            const Cell& x = cell(c, r);
            // A flag wins over everything, so a flagged mine after a loss still reads F, and after
            // a win every mine does. A hidden cell is '#', except that a mine shows as '*' once
            // the game is lost. An open cell is '*' for a mine, a digit for its count, or '.' for
            // 0.
            if (x.flagged)
                text += 'F';
            else if (!x.open)
                text += (state_ == MineState::Lost && x.mine) ? '*' : '#';
            else if (x.mine)
                text += '*';
            else
                text += x.adjacent ? static_cast<char>('0' + x.adjacent) : '.';
        }
        text += '\n';
    }
    return text;
}

}  // namespace teclora::pastimes

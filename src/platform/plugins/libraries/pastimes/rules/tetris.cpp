// SPDX-License-Identifier: GPL-3.0-or-later
#include "tetris.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace teclora::pastimes {

namespace {

// State 0 of each piece in its box; the other states are turns of it about the box's centre.
constexpr std::array<std::array<Square, 4>, kTetrominoCount> kSpawnSquares = {{
    {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}},  // I
    {{{1, 0}, {2, 0}, {1, 1}, {2, 1}}},  // O
    {{{1, 0}, {0, 1}, {1, 1}, {2, 1}}},  // T
    {{{1, 0}, {2, 0}, {0, 1}, {1, 1}}},  // S
    {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}},  // Z
    {{{0, 0}, {0, 1}, {1, 1}, {2, 1}}},  // J
    {{{2, 0}, {0, 1}, {1, 1}, {2, 1}}},  // L
}};

// Wall kicks for J L S T Z and for I, indexed by the turn: 0>1, 1>0, 1>2, 2>1, 2>3, 3>2, 3>0, 0>3.
// Written as the usual tables give them, up positive; turned to down positive when read.
constexpr std::array<std::array<Square, 5>, 8> kKicksJLSTZ = {{
    {{{0, 0}, {-1, 0}, {-1, 1}, {0, -2}, {-1, -2}}},  // 0>1
    {{{0, 0}, {1, 0}, {1, -1}, {0, 2}, {1, 2}}},      // 1>0
    {{{0, 0}, {1, 0}, {1, -1}, {0, 2}, {1, 2}}},      // 1>2
    {{{0, 0}, {-1, 0}, {-1, 1}, {0, -2}, {-1, -2}}},  // 2>1
    {{{0, 0}, {1, 0}, {1, 1}, {0, -2}, {1, -2}}},     // 2>3
    {{{0, 0}, {-1, 0}, {-1, -1}, {0, 2}, {-1, 2}}},   // 3>2
    {{{0, 0}, {-1, 0}, {-1, -1}, {0, 2}, {-1, 2}}},   // 3>0
    {{{0, 0}, {1, 0}, {1, 1}, {0, -2}, {1, -2}}},     // 0>3
}};
constexpr std::array<std::array<Square, 5>, 8> kKicksI = {{
    {{{0, 0}, {-2, 0}, {1, 0}, {-2, -1}, {1, 2}}},  // 0>1
    {{{0, 0}, {2, 0}, {-1, 0}, {2, 1}, {-1, -2}}},  // 1>0
    {{{0, 0}, {-1, 0}, {2, 0}, {-1, 2}, {2, -1}}},  // 1>2
    {{{0, 0}, {1, 0}, {-2, 0}, {1, -2}, {-2, 1}}},  // 2>1
    {{{0, 0}, {2, 0}, {-1, 0}, {2, 1}, {-1, -2}}},  // 2>3
    {{{0, 0}, {-2, 0}, {1, 0}, {-2, -1}, {1, 2}}},  // 3>2
    {{{0, 0}, {1, 0}, {-2, 0}, {1, -2}, {-2, 1}}},  // 3>0
    {{{0, 0}, {-1, 0}, {2, 0}, {-1, 2}, {2, -1}}},  // 0>3
}};

int kickIndex(int from, int to) {
    switch (from * 4 + to) {
        case 0 * 4 + 1:
            return 0;
        case 1 * 4 + 0:
            return 1;
        case 1 * 4 + 2:
            return 2;
        case 2 * 4 + 1:
            return 3;
        case 2 * 4 + 3:
            return 4;
        case 3 * 4 + 2:
            return 5;
        case 3 * 4 + 0:
            return 6;
        case 0 * 4 + 3:
            return 7;
    }
    // A half turn (0>2) or no turn (1>1) has no row. `tetrominoKicks` then returns all zero
    // offsets.
    return -1;
}

// The floor for `gravityMs`, reached at high levels where the curve falls under 20 ms.
constexpr int kMinGravityMs = 20;

}  // namespace

// Starts from the piece's state 0 and applies one quarter turn within its box for each step of
// `rotation`. Turning within the box keeps every square inside 0..box-1.
std::array<Square, 4> tetrominoSquares(Tetromino piece, int rotation) {
    std::array<Square, 4> squares = kSpawnSquares[static_cast<size_t>(piece)];
    // The O's four states are identical, so it is returned unturned.
    if (piece == Tetromino::O) return squares;
    const int box = piece == Tetromino::I ? 4 : 3;
    // Brings any integer into 0..3: -1 becomes 3 and 5 becomes 1.
    rotation = ((rotation % 4) + 4) % 4;
    for (int turn = 0; turn < rotation; ++turn) {
        // A quarter turn clockwise with down positive.
        for (Square& s : squares) s = {box - 1 - s.y, s.x};
    }
    return squares;
}

std::array<Square, 5> tetrominoKicks(Tetromino piece, int from, int to) {
    // Zero-filled, and returned as is for O or for non-adjacent states. A caller then tries the
    // plain turn five times and no shift.
    std::array<Square, 5> kicks{};
    const int index = kickIndex(((from % 4) + 4) % 4, ((to % 4) + 4) % 4);
    if (piece == Tetromino::O || index < 0) return kicks;
    kicks =
        piece == Tetromino::I ? kKicksI[static_cast<size_t>(index)] : kKicksJLSTZ[static_cast<size_t>(index)];
    // The tables count up as positive and Square counts down. Flipping y turns the 0>1 kick {-1,
    // 1} into {-1, -1}: one left and one up.
    for (Square& k : kicks) k.y = -k.y;
    return kicks;
}

// Scores 100, 300, 500 or 800 for 1..4 rows, times the level, with a level below 1 counted as 1.
// Four rows at level 3 give 800 * 3 = 2400.
int lineClearPoints(int rows, int level) {
    static constexpr int kPoints[] = {0, 100, 300, 500, 800};
    // Guards the index into kPoints. Zero, negative or more than four rows score nothing.
    if (rows < 1 || rows > 4) return 0;
    return kPoints[rows] * std::max(1, level);
}

int gravityMs(int level) {
    // The usual curve: (0.8 - (level - 1) * 0.007) ^ (level - 1) seconds per row.
    const int n = std::clamp(level, 1, Tetris::kMaxLevel) - 1;
    // Level 1 gives 0.8^0 = 1 s (1000 ms). Level 2 gives 0.793^1 = 793 ms. Level 20 gives
    // 0.667^19, well under 1 ms, which rounds to 0 and is raised to the floor.
    const double seconds = std::pow(0.8 - n * 0.007, n);
    return std::max(kMinGravityMs, static_cast<int>(std::lround(seconds * 1000.0)));
}

// Calls reset so a built game already has an empty well, a queue and a falling piece. reset draws
// pieces through random_.
Tetris::Tetris(RandomBelow random) : random_(std::move(random)) {
    reset();
}

void Tetris::reset() {
    for (auto& row : well_) row.fill(0);
    queue_.clear();
    score_ = 0;
    lines_ = 0;
    level_ = 1;
    gameOver_ = false;
    // Set so the first `takeWellChanged` after a reset reports the whole well as new.
    wellChanged_ = true;
    // The queue must be filled before `spawn`, which takes its piece from the queue's front.
    refillQueue();
    spawn();
}

// Keeps at least two pieces queued. After `spawn` pops one, `next()` still has a piece to show.
void Tetris::refillQueue() {
    // Pieces come in bags of all seven, shuffled: never a long wait for the long bar.
    while (queue_.size() < 2) {
        std::array<Tetromino, kTetrominoCount> bag = {Tetromino::I, Tetromino::O, Tetromino::T, Tetromino::S,
                                                      Tetromino::Z, Tetromino::J, Tetromino::L};
        // A Fisher–Yates shuffle: each place from the end swaps with a random place at or before
        // it.
        for (int i = kTetrominoCount - 1; i > 0; --i) {
            // The clamp keeps j in 0..i whatever the random source returns, so the swap never
            // indexes outside the bag.
            const int j = std::clamp(random_(i + 1), 0, i);
            std::swap(bag[static_cast<size_t>(i)], bag[static_cast<size_t>(j)]);
        }
        // Appends a whole bag, so the queue can hold up to eight pieces. Every seven consecutive
        // pieces from a bag boundary hold each shape once.
        queue_.insert(queue_.end(), bag.begin(), bag.end());
    }
}

void Tetris::spawn() {
    current_ = queue_.front();
    queue_.pop_front();
    // Refilled right after the pop so `next()` never reads an empty queue.
    refillQueue();
    rotation_ = 0;
    // Column 3 puts the 3-wide box over columns 3..5 and the I's 4-wide box over columns 3..6,
    // near the middle of the 10-wide well.
    x_ = 3;
    // In the top rows of the visible well; higher, into the hidden rows, when the stack is in the way.
    for (int y = kHiddenRows; y >= 0; --y) {
        if (fits(x_, y, 0)) {
            y_ = y;
            return;
        }
    }
    // No start row fits, so the game ends with the piece parked at the top.
    y_ = 0;
    gameOver_ = true;
}

// Uses `current_`, so it places the falling piece's shape only. The shape comes from
// `tetrominoSquares`, offset by (x, y).
std::array<Square, 4> Tetris::squaresAt(int x, int y, int rotation) const {
    std::array<Square, 4> squares = tetrominoSquares(current_, rotation);
    for (Square& s : squares) s = {s.x + x, s.y + y};
    return squares;
}

// Rejects any square outside the well, above row 0 included, and any square already filled.
bool Tetris::fits(int x, int y, int rotation) const {
    for (const Square& s : squaresAt(x, y, rotation)) {
        if (s.x < 0 || s.x >= kWidth || s.y < 0 || s.y >= kRows) return false;
        if (well_[static_cast<size_t>(s.y)][static_cast<size_t>(s.x)] != 0) return false;
    }
    return true;
}

// Returns -1 off the well, so callers can tell a wall from an empty (0) or filled (1..7) square.
int Tetris::at(int x, int y) const {
    if (x < 0 || x >= kWidth || y < 0 || y >= kRows) return -1;
    return well_[static_cast<size_t>(y)][static_cast<size_t>(x)];
}

// Returns the flag and clears it in one step, so each change is reported once.
bool Tetris::takeWellChanged() {
    return std::exchange(wellChanged_, false);
}

bool Tetris::shift(int dx) {
    // A blocked shift or a finished game leaves the piece where it is and returns false.
    if (gameOver_ || !fits(x_ + dx, y_, rotation_)) return false;
    x_ += dx;
    return true;
}

bool Tetris::rotate(bool clockwise) {
    if (gameOver_ || current_ == Tetromino::O) return false;
    // Counter-clockwise is three clockwise quarters: from state 0 it goes to 3, and from 2 it goes
    // to 1.
    const int to = (rotation_ + (clockwise ? 1 : 3)) % 4;
    // The first offset at which the turned piece fits wins. The piece moves by that offset as it
    // turns.
    for (const Square& kick : tetrominoKicks(current_, rotation_, to)) {
        if (fits(x_ + kick.x, y_ + kick.y, to)) {
            x_ += kick.x;
            y_ += kick.y;
            rotation_ = to;
            return true;
        }
    }
    // All five offsets were blocked, so position and rotation stay as they were.
    return false;
}

// A piece rests when one row lower would not fit. `nextStepMs` uses this to grant the lock delay.
bool Tetris::resting() const {
    return !fits(x_, y_ + 1, rotation_);
}

// Moves down one row at a time while the next row fits. A resting piece returns `y_` itself.
int Tetris::ghostY() const {
    int y = y_;
    while (fits(x_, y + 1, rotation_)) ++y;
    return y;
}

// Never locks: a resting piece returns moved false. The lock comes from the next `step`.
TetrisStep Tetris::softDrop() {
    TetrisStep result;
    if (gameOver_) return result;
    if (fits(x_, y_ + 1, rotation_)) {
        ++y_;
        ++score_;
        result.moved = true;
    }
    return result;
}

TetrisStep Tetris::hardDrop() {
    if (gameOver_) return {};
    const int bottom = ghostY();
    // Scored before `y_` moves: a fall from row 5 to row 17 earns 2 * 12 = 24 points.
    score_ += 2 * (bottom - y_);
    y_ = bottom;
    TetrisStep result = lock();
    // Reported as moved even when the piece was already resting and fell no rows.
    result.moved = true;
    return result;
}

TetrisStep Tetris::step() {
    if (gameOver_) return {};
    if (fits(x_, y_ + 1, rotation_)) {
        ++y_;
        TetrisStep result;
        result.moved = true;
        return result;
    }
    return lock();
}

// At level 1 a resting piece still waits 1000 ms. At level 5 the pace is 0.772^4 ≈ 355 ms, raised
// to 500 ms while resting.
int Tetris::nextStepMs() const {
    const int pace = gravityMs(level_);
    return resting() ? std::max(pace, kLockDelayMs) : pace;
}

TetrisStep Tetris::lock() {
    TetrisStep result;
    result.locked = true;
    bool allHidden = true;
    for (const Square& s : pieceSquares()) {
        // Stores 1 + the piece's index, so 0 keeps meaning empty, as `at` reports it.
        well_[static_cast<size_t>(s.y)][static_cast<size_t>(s.x)] = 1 + static_cast<int>(current_);
        // Stays true only if every square lies in the hidden rows 0..1.
        allHidden = allHidden && s.y < kHiddenRows;
    }
    wellChanged_ = true;
    // Full rows go; the rows above fall in their place.
    int kept = kRows - 1;
    for (int y = kRows - 1; y >= 0; --y) {
        const auto& row = well_[static_cast<size_t>(y)];
        const bool full = std::all_of(row.begin(), row.end(), [](int v) { return v != 0; });
        if (full) {
            ++result.rowsCleared;
            continue;
        }
        // Until the first full row is met, each row is already in place and is not copied.
        if (kept != y) well_[static_cast<size_t>(kept)] = row;
        --kept;
    }
    // The rows above the last kept one are emptied. There are exactly as many as rows cleared.
    for (int y = kept; y >= 0; --y) well_[static_cast<size_t>(y)].fill(0);
    if (result.rowsCleared > 0) {
        score_ += lineClearPoints(result.rowsCleared, level_);
        lines_ += result.rowsCleared;
        // The level is 1 + lines / 10, capped at kMaxLevel, and never lowered: 23 lines give level
        // 3. A higher level set by `setLevel` stands.
        level_ = std::max(level_, std::min(kMaxLevel, 1 + lines_ / kLinesPerLevel));
    }
    // A piece locked wholly above the well ends the game, as does a new piece with no room.
    if (allHidden && result.rowsCleared == 0) {
        gameOver_ = true;
    } else {
        // `spawn` may itself end the game when no start row fits. The result reads `gameOver_`
        // after it for that reason.
        spawn();
    }
    result.gameOver = gameOver_;
    return result;
}

// A string shorter than the width leaves the rest of the row empty, and characters past the width
// are ignored. Filled squares take the O's value.
void Tetris::setRow(int y, std::string_view squares) {
    // A row outside 0..kRows-1 is ignored.
    if (y < 0 || y >= kRows) return;
    auto& row = well_[static_cast<size_t>(y)];
    for (int x = 0; x < kWidth; ++x) {
        const char c = x < static_cast<int>(squares.size()) ? squares[static_cast<size_t>(x)] : '.';
        row[static_cast<size_t>(x)] = (c == '.' || c == ' ') ? 0 : 1 + static_cast<int>(Tetromino::O);
    }
    wellChanged_ = true;
}

// Places the piece as given without checking that it fits. Only the rotation is normalised into
// 0..3.
void Tetris::setPiece(Tetromino piece, int x, int y, int rotation) {
    current_ = piece;
    x_ = x;
    y_ = y;
    rotation_ = ((rotation % 4) + 4) % 4;
}

std::string Tetris::picture() const {
    std::string text;
    const auto piece = pieceSquares();
    // Starts at kHiddenRows, so the two hidden rows are not drawn.
    for (int y = kHiddenRows; y < kRows; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // After game over the piece is left out and only the well is drawn.
            const bool falling = !gameOver_ && std::any_of(piece.begin(), piece.end(),
                                                           [&](Square s) { return s.x == x && s.y == y; });
            text += falling ? '@' : (at(x, y) ? '#' : '.');
        }
        text += '\n';
    }
    return text;
}

}  // namespace teclora::pastimes

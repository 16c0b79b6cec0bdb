// SPDX-License-Identifier: GPL-3.0-or-later
#include "snake.h"

#include <algorithm>
#include <vector>

#include "core/foundation/ini_file.h"

namespace teclora::pastimes {

namespace {

constexpr unsigned char kLowerEnye = 0xF1;  // ñ
constexpr unsigned char kUpperEnye = 0xD1;  // Ñ

// Upper case for a to z and ñ; any other byte as it is.
char upper(char c) {
    // Compared as unsigned so the ñ bytes above 0x7F are not negative where char is signed.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 'a' + 'A');
    if (u == kLowerEnye) return static_cast<char>(kUpperEnye);
    return c;
}

bool isLetter(char c) {
    // Going through upper first lets the lower-case ñ byte count as a letter.
    const auto u = static_cast<unsigned char>(upper(c));
    return (u >= 'A' && u <= 'Z') || u == kUpperEnye;
}

bool opposite(Heading a, Heading b) {
    return (a == Heading::Up && b == Heading::Down) || (a == Heading::Down && b == Heading::Up) ||
           (a == Heading::Left && b == Heading::Right) || (a == Heading::Right && b == Heading::Left);
}

// y grows downward, so Up subtracts one; the last return is reached only for a value outside the
// four headings.
SnakeSquare ahead(SnakeSquare s, Heading h) {
    switch (h) {
        case Heading::Up:
            return {s.x, s.y - 1};
        case Heading::Down:
            return {s.x, s.y + 1};
        case Heading::Left:
            return {s.x - 1, s.y};
        case Heading::Right:
            return {s.x + 1, s.y};
    }
    return s;
}

}  // namespace

// Spaces are dropped and letters upper-cased, so "w a s d" gives W, A, S, D; a repeated letter
// such as "wasw", any other character, or a count other than four gives nothing.
std::optional<SnakeKeys> parseSnakeKeys(std::string_view text) {
    std::string letters;
    for (char c : text) {
        if (c == ' ') continue;
        if (!isLetter(c)) return std::nullopt;
        const char u = upper(c);
        if (letters.find(u) != std::string::npos) return std::nullopt;
        letters += u;
    }
    if (letters.size() != 4) return std::nullopt;
    return SnakeKeys{letters[0], letters[1], letters[2], letters[3]};
}

std::string snakeKeysText(const SnakeKeys& keys) {
    // Same order parseSnakeKeys reads, so saved text parses back to the same keys.
    return {keys.up, keys.left, keys.down, keys.right};
}

namespace {
constexpr const char* kKeysSection = "Serpiente";
constexpr const char* kKeysKey = "Teclas";
constexpr std::uint64_t kKeysFileLimit = 64 * 1024;  // the scores file holds a few dozen lines
}  // namespace

SnakeKeys loadSnakeKeys(const std::string& path) {
    if (path.empty()) return {};
    const IniFile file(path, kKeysFileLimit);
    if (file.problem()) return {};
    // A missing entry reads as empty text, which fails parsing and so also gives the defaults.
    return parseSnakeKeys(file.readString(kKeysSection, kKeysKey, "")).value_or(SnakeKeys{});
}

bool saveSnakeKeys(const std::string& path, const SnakeKeys& keys) {
    if (path.empty()) return false;
    IniFile file(path, kKeysFileLimit);
    return file.writeString(kKeysSection, kKeysKey, snakeKeysText(keys));
}

std::optional<Heading> snakeKeyHeading(const SnakeKeys& keys, char character) {
    const char u = upper(character);
    if (u == keys.up) return Heading::Up;
    if (u == keys.left) return Heading::Left;
    if (u == keys.down) return Heading::Down;
    if (u == keys.right) return Heading::Right;
    return std::nullopt;
}

// With at least 5 columns and 3 rows the starting snake fits: in a 5 × 3 field the head is at (2,
// 1) and the tail at (0, 1).
Snake::Snake(int columns, int rows, RandomBelow random)
    : columns_(std::max(kStartLength + 2, columns)), rows_(std::max(3, rows)), random_(std::move(random)) {
    reset();
}

void Snake::reset() {
    body_.clear();
    turns_.clear();
    const int y = rows_ / 2;
    const int headX = columns_ / 2;
    // Head first, tail trailing to the left, so the first step to the right moves away from the
    // body.
    for (int i = 0; i < kStartLength; ++i) body_.push_back({headX - i, y});
    heading_ = Heading::Right;
    score_ = 0;
    eaten_ = 0;
    crashed_ = false;
    filled_ = false;
    // Placed after the body is laid so the fruit lands on a free square.
    placeFruit();
}

bool Snake::occupied(SnakeSquare square) const {
    return std::find(body_.begin(), body_.end(), square) != body_.end();
}

void Snake::placeFruit() {
    std::vector<SnakeSquare> free;
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            if (!occupied({x, y})) free.push_back({x, y});
        }
    }
    hasFruit_ = !free.empty();
    if (!hasFruit_) return;
    const int n = static_cast<int>(free.size());
    // Only free squares are candidates; the clamp keeps an out-of-range draw inside the list.
    fruit_ = free[static_cast<size_t>(std::clamp(random_(n), 0, n - 1))];
}

bool Snake::turn(Heading heading) {
    // Each request is compared with the last queued turn: from Right, Up then Left are both
    // accepted and make a U-turn over two steps, while Left alone is refused.
    if (over() || turns_.size() >= 2) return false;
    // Judged against the heading the snake will have when this turn comes.
    const Heading before = turns_.empty() ? heading_ : turns_.back();
    if (heading == before || opposite(heading, before)) return false;
    turns_.push_back(heading);
    return true;
}

SnakeStep Snake::step() {
    SnakeStep result;
    if (over()) return result;
    if (!turns_.empty()) {
        heading_ = turns_.front();
        turns_.pop_front();
    }
    const SnakeSquare head = ahead(body_.front(), heading_);
    const bool eating = hasFruit_ && head == fruit_;
    const bool outside = head.x < 0 || head.y < 0 || head.x >= columns_ || head.y >= rows_;
    // The tail moves away in the same step, so the head may take its square, unless the snake grows.
    const auto last = eating ? body_.end() : body_.end() - 1;
    const bool bitten = std::find(body_.begin(), last, head) != last;
    // A crash leaves the body where it was, and over() stops later steps.
    if (outside || bitten) {
        crashed_ = true;
        result.crashed = true;
        return result;
    }
    body_.push_front(head);
    if (eating) {
        // Worth more at higher levels: the level the fruit was eaten at.
        score_ += kPointsPerFruit * level();
        ++eaten_;
        result.ate = true;
        placeFruit();
        // placeFruit found no free square: the body covers the whole field.
        if (!hasFruit_) {
            filled_ = true;
            result.filled = true;
        }
    } else {
        body_.pop_back();
    }
    result.moved = true;
    return result;
}

int Snake::stepMs() const {
    // 180 ms at level 1, 15 less per level, down to 60 ms from level 9 on.
    return std::max(kFastestStepMs, kFirstStepMs - (level() - 1) * kStepMsPerLevel);
}

// Score, eaten count and fruit stay as they were; setFruit puts the fruit where wanted.
void Snake::place(std::deque<SnakeSquare> body, Heading heading) {
    body_ = std::move(body);
    heading_ = heading;
    turns_.clear();
    crashed_ = false;
    filled_ = false;
}

void Snake::setFruit(SnakeSquare square) {
    fruit_ = square;
    hasFruit_ = true;
}

std::string Snake::picture() const {
    std::string text;
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            const SnakeSquare s{x, y};
            // The head is tested first and the body before the fruit, so a fruit under the snake
            // does not show.
            if (!body_.empty() && body_.front() == s)
                text += '@';
            else if (occupied(s))
                text += 'o';
            else if (hasFruit_ && fruit_ == s)
                text += '*';
            else
                text += '.';
        }
        text += '\n';
    }
    return text;
}

}  // namespace teclora::pastimes

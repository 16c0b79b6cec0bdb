// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/games/letter_rain.h"

#include <algorithm>

#include "core/foundation/feedback_sounds.h"
#include "core/games/rain_words.h"

namespace teclora {
namespace {

// Colours for a typed prefix of 1 to 5 characters.
constexpr std::array<WindowsColor, 5> kPrefixColours = {16733525, 16746632, 16755370, 16764108, 16772846};

}  // namespace

int rainSpeedBonus(int net) {
    // Integer steps truncating toward zero. Net 25 gives (2+1)/3 = 1, net 50 gives 6/3 = 2, and
    // net 80 gives 3. Any negative net gets the floor of 1.
    return std::max(1, ((net / 10) + 1) / 3);
}

WindowsColor rainGroupColour(std::string_view typed, std::string_view group) {
    // Overlaps are tried from length 1 upward, so the shortest match picks the colour. For
    // example, typed "xab" against "bcd" matches at j = 1 and takes the first colour.
    for (size_t j = 1; j <= kPrefixColours.size(); ++j) {
        if (typed.size() < j || group.size() < j) break;
        if (typed.substr(typed.size() - j) == group.substr(0, j)) return kPrefixColours[j - 1];
    }
    return kRainBlue;
}

PoolProblem LetterRain::start(const RainOptions& options, int language) {
    // In real-word mode the previous pool is kept unchanged, so newText's fallback keeps drawing
    // from it.
    std::string pool = pool_;
    if (!options.realWords) {
        // Letter rain always draws from the Spanish letters when all are asked for.
        pool = options.letters.allLetters ? tableText(Txt::GameLetterSet, 0)
                                          : letterPool(options.letters.letters);
        // The refusal returns before any member changes.
        if (const PoolProblem problem = poolProblem(pool); problem != PoolProblem::None) return problem;
    }
    pool_ = std::move(pool);
    options_ = options;
    // A size of 8, for example, becomes 6.
    options_.groupSize = std::clamp(options.groupSize, 3, 6);
    language_ = language;
    // reset stops the game and clears the scores, so it must come before running_ is set.
    reset(options.level);
    // What the last game left typed must not complete a group of this one.
    buffer_.clear();
    running_ = true;
    // Texts are drawn only after options_, language_ and pool_ are set, because newText reads all
    // three.
    for (RainGroup& group : groups_) {
        group.text = newText();
        group.colour = kRainBlue;
    }
    return PoolProblem::None;
}

void LetterRain::reset(RainLevel level) {
    stop();
    random_.reseed();
    options_.level = level;
    for (RainGroup& group : groups_) {
        group.top = -kRainGroupHeight;
        group.speed = newSpeed();
    }
    water_ = kRainWaterStart;
    typed_ = lost_ = 0;
    gameOver_ = false;
}

std::string LetterRain::newText() {
    const int n = options_.groupSize;
    // When no word of length n exists, the code falls back to random letters.
    if (options_.realWords) {
        const auto& words = rainWords(language_).ofLength(n);
        if (!words.empty()) return words[static_cast<size_t>(random_.below(static_cast<int>(words.size())))];
    }
    // An empty pool_, possible in real-word mode on a first start, draws from the Spanish letter
    // set.
    const std::string& pool = pool_.empty() ? tableText(Txt::GameLetterSet, 0) : pool_;
    std::string text;
    for (int i = 0; i < n; ++i)
        text += pool[static_cast<size_t>(random_.below(static_cast<int>(pool.size())))];
    return text;
}

int LetterRain::newSpeed() {
    switch (options_.level) {
        case RainLevel::Novato:
            return 1;
        case RainLevel::Normal:
            // Speeds run from 1 to 5, since below(n) draws 0 to n-1.
            return 1 + random_.below(5);
        case RainLevel::Experto:
            return 1 + random_.below(10);
    }
    return 1;
}

void LetterRain::restart(RainGroup& group) {
    group.colour = kRainBlue;
    group.top = -kRainGroupHeight;
    group.text = newText();
}

void LetterRain::lose(RainGroup& group, GameEvents& events) {
    restart(group);
    ++lost_;
    water_ += kRainWaterRise;
    // Starting at 25 and rising by 10, the water reaches 289 on the 27th lost group (295), not the
    // 26th (285).
    if (water_ >= kRainFieldHeight) {
        // The water fills the field, wave strip included.
        gameOver_ = true;
        water_ = kRainFieldHeight + kRainWaveHeight;
        stop();
        events.ended = true;
    }
    // A new speed is drawn even after the game ends.
    group.speed = newSpeed();
    events.sounds.push_back(kSoundMiss);
}

GameEvents LetterRain::step(int k) {
    GameEvents events;
    if (!playing() || k < 0 || k >= kRainGroupCount) return events;
    RainGroup& group = groups_[static_cast<size_t>(k)];
    group.top += rainSpeedBonus(typed_ - lost_) + group.speed;
    // A group is lost once its middle reaches the water's surface. With water at 25 the surface is
    // at 264, so a top of 242 (242 + 22 = 264) is lost.
    if (group.top + kRainGroupHeight / 2 >= kRainFieldHeight - water_) lose(group, events);
    return events;
}

GameEvents LetterRain::type(char ch) {
    GameEvents events;
    if (!playing()) return events;
    // The hit sound plays for every key while playing, matching or not.
    events.sounds.push_back(kSoundHit);
    buffer_ += ch;
    for (RainGroup& group : groups_) {
        group.colour = rainGroupColour(buffer_, group.text);
        // Any occurrence in the buffer counts. After a match the buffer is empty, so groups later
        // in this loop are coloured blue.
        if (buffer_.find(group.text) != std::string::npos) {
            restart(group);
            group.speed = newSpeed();
            ++typed_;
            buffer_.clear();
        }
    }
    return events;
}

void LetterRain::waveStep() {
    // The strip bounces between -25 and 1 in steps of 2, from -25 up to 1 and back down to -25.
    if (waveLeft_ >= 0) waveDelta_ = -2;
    if (waveLeft_ <= kRainWaveStart) waveDelta_ = 2;
    waveLeft_ += waveDelta_;
}

}  // namespace teclora

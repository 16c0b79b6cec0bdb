// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Letter rain: five groups of letters (or real words) fall side by side towards the water; a group
// typed before it arrives vanishes and scores, a group that reaches the water is lost and raises it.
// The model is driven by the five groups' fall steps, the wave's steps and the typed keys.

#include <array>
#include <string>
#include <string_view>

#include "core/foundation/colored_label_colors.h"
#include "core/foundation/random.h"
#include "core/games/game_letters.h"

namespace teclora {

inline constexpr int kRainGroupCount = 5;
inline constexpr int kRainFieldWidth = 577;
inline constexpr int kRainFieldHeight = 289;
inline constexpr int kRainGroupWidth = 114;
inline constexpr int kRainGroupHeight = 45;
inline constexpr std::array<int, kRainGroupCount> kRainGroupLefts = {0, 115, 230, 345, 458};
// Timer1 .. Timer5: the interval of each group's fall step.
inline constexpr std::array<int, kRainGroupCount> kRainStepIntervals = {350, 300, 360, 330, 350};
inline constexpr int kRainWaveInterval = 50;  // TimerAgua
inline constexpr int kRainWaterStart = 25;
inline constexpr int kRainWaterRise = 10;
inline constexpr int kRainWaveHeight = 17;  // the wave strip on top of the water
inline constexpr int kRainWaveWidth = 600;
inline constexpr int kRainWaveStart = -25;

// A waiting group's colour (clBlue).
inline constexpr WindowsColor kRainBlue = 0xFF0000;

// The radio group's items, in order.
enum class RainLevel { Novato, Normal, Experto };

struct RainOptions {
    LetterChoiceOptions letters;
    int groupSize = 5;  // 3 to 6
    RainLevel level = RainLevel::Normal;
    bool realWords = false;
};

// Extra pixels every group falls per step for a net score (groups typed - groups lost); at least 1.
int rainSpeedBonus(int net);
// The colour of a group for what was typed: by the shortest j (1..5) for which the last j typed
// characters are the group's first j; blue when there is none.
WindowsColor rainGroupColour(std::string_view typed, std::string_view group);

struct RainGroup {
    std::string text;
    int top = -kRainGroupHeight;
    int speed = 1;
    WindowsColor colour = kRainBlue;
};

class LetterRain {
  public:
    explicit LetterRain(RandomGenerator& random) : random_(random) {}

    // BtnComenzarClick: checks the pool (nothing changes when it is refused), resets, gives every
    // group a text and starts. `language` chooses the real words.
    PoolProblem start(const RainOptions& options, int language);
    // FormShow: stops, reseeds the random generator, groups above the field, water at its start,
    // scores to 0, a speed for each group at `level`.
    void reset(RainLevel level);
    // TimerNTimer: one fall step of group k (0-based), only while playing.
    GameEvents step(int k);
    // FormKeyPress: a typed character, judged only while playing.
    GameEvents type(char ch);
    // ButtonTerminarClick: the scores stay.
    void stop() { running_ = paused_ = false; }
    void pause() { paused_ = running_; }
    void play() { paused_ = false; }
    // TimerAguaTimer: the wave strip sways 2 pixels per step.
    void waveStep();

    bool running() const { return running_; }
    bool paused() const { return paused_; }
    bool playing() const { return running_ && !paused_; }
    bool gameOver() const { return gameOver_; }
    int groupsTyped() const { return typed_; }
    int groupsLost() const { return lost_; }
    int water() const { return water_; }
    int waveLeft() const { return waveLeft_; }
    const std::string& typedBuffer() const { return buffer_; }
    const std::array<RainGroup, kRainGroupCount>& groups() const { return groups_; }

    // Gives group k a text of the caller's choosing (a known game for tests and demonstrations).
    void setGroupText(int k, std::string text) { groups_.at(static_cast<size_t>(k)).text = std::move(text); }

  private:
    std::string newText();
    int newSpeed();
    void restart(RainGroup& group);
    void lose(RainGroup& group, GameEvents& events);

    RandomGenerator& random_;
    std::array<RainGroup, kRainGroupCount> groups_{};
    RainOptions options_;
    int language_ = 0;
    std::string pool_;
    std::string buffer_;
    int typed_ = 0;
    int lost_ = 0;
    int water_ = kRainWaterStart;
    int waveLeft_ = kRainWaveStart;
    int waveDelta_ = 2;
    bool running_ = false;
    bool paused_ = false;
    bool gameOver_ = false;
};

}  // namespace teclora

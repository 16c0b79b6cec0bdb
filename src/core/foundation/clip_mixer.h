// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's sounds as the sound output hears them: an output stream that stays open asks for a
// few milliseconds of samples at a time (`mix`), and gets the clip playing or silence. One clip plays
// at a time and starting one cuts off the one playing, so a key's click starts with the next buffer
// instead of waiting for a stream of its own.
//
// play() and the rest are called from the window thread, mix() from the output's thread.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/foundation/feedback_sound_player.h"

namespace teclora {

class ClipMixer : public SoundPlayer {
  public:
    // Beyond the clip's remaining length, how long a wait gives the output to take it.
    static constexpr std::chrono::milliseconds kWaitMargin{100};

    // `rate`: frames per second of the output; clips are added at this rate.
    explicit ClipMixer(int rate) : rate_(rate) {}
    int rate() const { return rate_; }

    // Adds (or replaces) a clip of mono 16-bit samples at rate().
    void addClip(SoundModule module, std::string_view name, std::vector<std::int16_t> samples);

    bool hasSound(SoundModule module, std::string_view name) const override;
    void play(SoundModule module, std::string_view name, bool loop) override;
    void stop() override;
    bool isPlaying() const override;
    // Returns when the clip playing has been handed to the output, or was cut off. The wait never
    // lasts longer than what is left of the clip plus kWaitMargin, so an output that stalls costs
    // no more than the clip's own length.
    void waitUntilFinished() override;

    // Fills `out` with the next `frames` samples: the clip playing, then silence.
    void mix(std::int16_t* out, std::size_t frames);

    // Frames of silence handed out since the last sample of a clip (all of them when none has played;
    // 0 from a play() until its clip has ended). An output that may pause waits for some silence
    // after a clip, so that the clip's end has left its buffers before it stops asking.
    std::size_t silentFrames() const;
    // True once at least `tail` frames of silence have followed the last clip: the output may stop.
    bool mayPause(std::size_t tail) const { return silentFrames() >= tail; }

  private:
    using Clip = std::shared_ptr<const std::vector<std::int16_t>>;

    const int rate_;
    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::map<std::pair<SoundModule, std::string>, Clip> clips_;
    Clip current_;              // null when silent
    std::size_t position_ = 0;  // next frame of current_
    bool loop_ = false;
    std::uint64_t plays_ = 0;  // counts play() calls, so a wait knows its clip was replaced
    std::size_t silent_ = 0;   // see silentFrames()
};

}  // namespace teclora

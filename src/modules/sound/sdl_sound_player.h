// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's sounds through SDL2, for machines without a PulseAudio server: one output stream
// opened with the player and kept open while the program runs, fed every few milliseconds from the
// clip mixer (silence when nothing plays). A click written into it is heard within one buffer, and
// no stream is ever opened or drained per sound. Its thread never sleeps while the stream is open
// (SDL2 keeps a paused device fed too), which is why PulseSoundPlayer comes first. Without a
// device, or when it fails to open, every sound is silent.

#include <cstdint>

#include "modules/sound/mixer_sound_player.h"

namespace teclora {

struct SdlLibrary;

class SdlSoundPlayer : public MixerSoundPlayer {
  public:
    // The length of one buffer of the stream: how late at most a sound starts after play(). Measured
    // on PulseAudio: 5 ms put clicks 6-7 ms after their keys, 2.5 ms let the stream run dry now and
    // then (clicks cut short), 3.5 ms gives about 4.5 ms and no cut clicks.
    static constexpr int kBufferMicroseconds = 3500;

    SdlSoundPlayer();  // opens the stream
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void play(SoundModule module, std::string_view name, bool loop) override;

    bool streamOpen() const override { return device_ != 0; }
    // Frames per buffer of the stream.
    int bufferFrames() const { return bufferFrames_; }

  private:
    static void fill(void* mixer, std::uint8_t* stream, int bytes);

    const SdlLibrary* sdl_;  // null when SDL2 cannot be opened
    bool audioStarted_ = false;
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 when none is open
    int bufferFrames_ = 0;
};

}  // namespace teclora

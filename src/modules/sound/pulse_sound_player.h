// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's sounds through a PulseAudio server (PipeWire's included): one playback stream opened
// with the player and kept while the program runs, fed from the clip mixer by the client library's
// thread. Unlike an SDL2 stream it stops asking for data while nothing plays: once a clip and a
// short tail of silence have been handed over the stream is left to run dry and then corked, so the
// thread sleeps until the next play(), which writes the clip's first buffer at once and uncorks.
// streamOpen() is false when no server answers; the module then falls back to SDL.

#include <cstddef>

#include "modules/sound/mixer_sound_player.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct pa_mainloop_api;
struct timeval;

namespace teclora {

class PulseSoundPlayer : public MixerSoundPlayer {
  public:
    // The stream's target length. A play() drops what the stream holds and writes the new clip's
    // first buffer at once, so this is not how late a sound starts; it is the slack the feeding
    // thread has on a busy machine (at 3.5 ms clicks had gaps with two busy cores).
    static constexpr int kBufferMicroseconds = 20000;
    // Silence written after a clip before the stream is left to run dry.
    static constexpr int kTailMicroseconds = 3500;
    // From running dry to the cork: the server and the device play what they hold meanwhile, so no
    // clip's end is cut off by the cork.
    static constexpr int kCorkDelayMicroseconds = 100000;

    PulseSoundPlayer();  // connects and opens the stream, corked
    ~PulseSoundPlayer() override;
    PulseSoundPlayer(const PulseSoundPlayer&) = delete;
    PulseSoundPlayer& operator=(const PulseSoundPlayer&) = delete;

    void play(SoundModule module, std::string_view name, bool loop) override;

    bool streamOpen() const override { return open_; }
    // True while the stream is corked: nothing plays and nothing is asked for.
    bool corked() const;

  private:
    // Running: fed on every request. Draining: the tail is written, requests are ignored until the
    // cork. Corked: the server asks for nothing.
    enum class State { Running, Draining, Corked };

    int connect();  // the default sink's rate, 0 when no server answers
    bool openStream(int rate);
    void write(std::size_t bytes);
    void waitFor(const bool& done);
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void onCorkTime(pa_mainloop_api* api, pa_time_event* event, const timeval* tv, void* self);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_time_event* corkTimer_ = nullptr;
    bool open_ = false;
    State state_ = State::Corked;  // guarded by the main loop's lock
    std::size_t bufferBytes_ = 0;
    std::size_t tailFrames_ = 0;
};

}  // namespace teclora

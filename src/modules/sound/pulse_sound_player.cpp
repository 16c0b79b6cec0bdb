// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/sound/pulse_sound_player.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace teclora {
namespace {

// When the server does not tell its sink's rate; it converts whatever it is given.
constexpr int kFallbackRate = 48000;

// What the server tells us about itself: the default sink, then that sink's rate.
struct ServerAnswer {
    pa_threaded_mainloop* loop;
    std::string sink;
    int rate = 0;
    bool done = false;
};

void onServerInfo(pa_context*, const pa_server_info* info, void* data) {
    auto& answer = *static_cast<ServerAnswer*>(data);
    if (info && info->default_sink_name) answer.sink = info->default_sink_name;
    if (info) answer.rate = static_cast<int>(info->sample_spec.rate);
    answer.done = true;
    pa_threaded_mainloop_signal(answer.loop, 0);
}

void onSinkInfo(pa_context*, const pa_sink_info* info, int last, void* data) {
    auto& answer = *static_cast<ServerAnswer*>(data);
    if (info) answer.rate = static_cast<int>(info->sample_spec.rate);
    if (last) {
        answer.done = true;
        pa_threaded_mainloop_signal(answer.loop, 0);
    }
}

void forget(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

}  // namespace

PulseSoundPlayer::PulseSoundPlayer() {
    loop_ = pa_threaded_mainloop_new();
    if (loop_ && pa_threaded_mainloop_start(loop_) == 0) {
        pa_threaded_mainloop_lock(loop_);
        const int rate = connect();
        mixer_ = std::make_unique<ClipMixer>(rate ? rate : kFallbackRate);
        open_ = rate && openStream(rate);
        pa_threaded_mainloop_unlock(loop_);
    }
    if (!mixer_) mixer_ = std::make_unique<ClipMixer>(kFallbackRate);
}

PulseSoundPlayer::~PulseSoundPlayer() {
    if (!loop_) return;
    pa_threaded_mainloop_lock(loop_);
    if (corkTimer_) pa_threaded_mainloop_get_api(loop_)->time_free(corkTimer_);
    if (stream_) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);  // the mixer goes after the thread that feeds from it
    pa_threaded_mainloop_free(loop_);
}

int PulseSoundPlayer::connect() {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Teclora");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "teclora");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Teclora", properties);
    pa_proplist_free(properties);
    if (!context_) return 0;
    pa_context_set_state_callback(context_, &PulseSoundPlayer::onContextState, this);
    // Never start a server of our own: without one, SDL's output takes over.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return 0;
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context_);
        if (state == PA_CONTEXT_READY) break;
        if (!PA_CONTEXT_IS_GOOD(state)) return 0;
        pa_threaded_mainloop_wait(loop_);
    }

    // The default sink's own rate, so that the server has nothing to convert.
    ServerAnswer answer{loop_};
    forget(pa_context_get_server_info(context_, &onServerInfo, &answer));
    waitFor(answer.done);
    if (!answer.sink.empty()) {
        answer.done = false;
        forget(pa_context_get_sink_info_by_name(context_, answer.sink.c_str(), &onSinkInfo, &answer));
        waitFor(answer.done);
    }
    return answer.rate >= 8000 && answer.rate <= 192000 ? answer.rate : kFallbackRate;
}

bool PulseSoundPlayer::openStream(int rate) {
    const pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(rate), 1};
    stream_ = pa_stream_new(context_, "Teclora", &spec, nullptr);
    if (!stream_) return false;
    const auto frames = static_cast<std::uint32_t>(std::int64_t{rate} * kBufferMicroseconds / 1000000);
    const auto unset = static_cast<std::uint32_t>(-1);
    // The server keeps this little in the stream and, with ADJUST_LATENCY, in the device as well.
    pa_buffer_attr attributes{unset, frames * 2, unset, unset, unset};
    pa_stream_set_state_callback(stream_, &PulseSoundPlayer::onStreamState, this);
    pa_stream_set_write_callback(stream_, &PulseSoundPlayer::onWrite, this);
    // No automatic timing updates: they would wake the thread while nothing plays.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(stream_, nullptr, &attributes, flags, nullptr, nullptr) < 0) return false;
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream_);
        if (state == PA_STREAM_READY) break;
        if (!PA_STREAM_IS_GOOD(state)) return false;
        pa_threaded_mainloop_wait(loop_);
    }
    // A play() writes this much at once: the stream starts when it holds its pre-buffer.
    const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream_);
    bufferBytes_ = granted && granted->tlength != unset
                       ? std::max(granted->tlength, granted->prebuf == unset ? 0 : granted->prebuf)
                       : frames * 2;
    bufferBytes_ -= bufferBytes_ % sizeof(std::int16_t);
    tailFrames_ = static_cast<std::size_t>(std::int64_t{rate} * kTailMicroseconds / 1000000);
    state_ = State::Corked;
    return true;
}

void PulseSoundPlayer::waitFor(const bool& done) {
    while (!done && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) pa_threaded_mainloop_wait(loop_);
}

void PulseSoundPlayer::onContextState(pa_context*, void* self) {
    pa_threaded_mainloop_signal(static_cast<PulseSoundPlayer*>(self)->loop_, 0);
}

void PulseSoundPlayer::onStreamState(pa_stream*, void* self) {
    pa_threaded_mainloop_signal(static_cast<PulseSoundPlayer*>(self)->loop_, 0);
}

// Called with the main loop's lock held (its own thread, or play()).
void PulseSoundPlayer::write(std::size_t bytes) {
    while (bytes >= sizeof(std::int16_t)) {
        void* data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream_, &data, &size) < 0 || !data) return;
        size = std::min(size, bytes);
        size -= size % sizeof(std::int16_t);
        if (size == 0) {
            pa_stream_cancel_write(stream_);
            return;
        }
        mixer_->mix(static_cast<std::int16_t*>(data), size / sizeof(std::int16_t));
        if (pa_stream_write(stream_, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        bytes -= size;
    }
}

void PulseSoundPlayer::onWrite(pa_stream*, std::size_t bytes, void* data) {
    auto& self = *static_cast<PulseSoundPlayer*>(data);
    if (self.state_ != State::Running) return;  // running dry on purpose
    self.write(bytes);
    if (!self.mixer_->mayPause(self.tailFrames_)) return;
    // The clip and its tail are handed over: no more writes, and the cork once they have been played.
    self.state_ = State::Draining;
    const pa_usec_t at = pa_rtclock_now() + kCorkDelayMicroseconds;
    if (self.corkTimer_)
        pa_context_rttime_restart(self.context_, self.corkTimer_, at);
    else
        self.corkTimer_ = pa_context_rttime_new(self.context_, at, &PulseSoundPlayer::onCorkTime, &self);
}

void PulseSoundPlayer::onCorkTime(pa_mainloop_api*, pa_time_event*, const timeval*, void* data) {
    auto& self = *static_cast<PulseSoundPlayer*>(data);
    if (self.state_ != State::Draining) return;  // a play() came first
    self.state_ = State::Corked;
    forget(pa_stream_cork(self.stream_, 1, nullptr, nullptr));
}

void PulseSoundPlayer::play(SoundModule module, std::string_view name, bool loop) {
    if (!open_ || !mixer_->hasSound(module, name)) return;  // an unknown name leaves the clip playing
    pa_threaded_mainloop_lock(loop_);
    mixer_->play(module, name, loop);
    if (pa_stream_get_state(stream_) == PA_STREAM_READY) {
        // What the stream holds is silence or the clip this one cuts off: drop it, so that the new
        // clip's first buffer plays next, however long the stream's buffer is.
        forget(pa_stream_flush(stream_, nullptr, nullptr));
        write(bufferBytes_);
        if (state_ == State::Corked) forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
        state_ = State::Running;
    }
    pa_threaded_mainloop_unlock(loop_);
}

bool PulseSoundPlayer::corked() const {
    if (!open_) return true;
    pa_threaded_mainloop_lock(loop_);
    const bool corked = state_ == State::Corked;
    pa_threaded_mainloop_unlock(loop_);
    return corked;
}

}  // namespace teclora

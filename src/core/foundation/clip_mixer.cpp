// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/clip_mixer.h"

#include <algorithm>

namespace teclora {

void ClipMixer::addClip(SoundModule module, std::string_view name, std::vector<std::int16_t> samples) {
    // The shared clip is built before taking the lock, so mix() on the output thread never waits
    // on the move.
    auto clip = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
    std::lock_guard lock(mutex_);
    clips_[{module, std::string(name)}] = std::move(clip);  // a clip playing keeps its old samples
}

bool ClipMixer::hasSound(SoundModule module, std::string_view name) const {
    std::lock_guard lock(mutex_);
    return clips_.count(std::pair{module, std::string(name)}) != 0;
}

void ClipMixer::play(SoundModule module, std::string_view name, bool loop) {
    {
        std::lock_guard lock(mutex_);
        const auto it = clips_.find(std::pair{module, std::string(name)});
        if (it == clips_.end()) return;
        current_ = it->second;
        // Restarting from frame 0 and zeroing silent_ keeps mayPause() false until this clip has
        // been mixed to its end.
        position_ = 0;
        loop_ = loop;
        ++plays_;
        silent_ = 0;
    }
    ended_.notify_all();  // a wait for the clip just cut off is over
}

void ClipMixer::stop() {
    {
        std::lock_guard lock(mutex_);
        current_.reset();
    }
    ended_.notify_all();
}

bool ClipMixer::isPlaying() const {
    std::lock_guard lock(mutex_);
    return current_ != nullptr;
}

void ClipMixer::waitUntilFinished() {
    std::unique_lock lock(mutex_);
    if (!current_ || loop_) return;  // a loop never ends by itself
    const std::uint64_t play = plays_;
    // The bound is the frames left at the output rate: 22050 frames left at 44100 per second give
    // 500000 microseconds, and kWaitMargin is added on top.
    const auto left = std::chrono::microseconds((current_->size() - position_) * 1000000 / rate_);
    // The wait ends when the clip is cleared, or when a newer play() has replaced it even though
    // the replacement is still playing.
    ended_.wait_until(lock, std::chrono::steady_clock::now() + left + kWaitMargin,
                      [&] { return !current_ || plays_ != play; });
}

std::size_t ClipMixer::silentFrames() const {
    std::lock_guard lock(mutex_);
    return silent_;
}

void ClipMixer::mix(std::int16_t* out, std::size_t frames) {
    std::size_t done = 0;
    bool ended = false;
    {
        std::lock_guard lock(mutex_);
        while (done < frames && current_) {
            const auto& clip = *current_;
            const std::size_t n = std::min(frames - done, clip.size() - position_);
            std::copy_n(clip.data() + position_, n, out + done);
            position_ += n;
            done += n;
            // A clip not yet at its end has filled the whole buffer, so the loop ends here.
            if (position_ < clip.size()) continue;
            position_ = 0;
            // An empty clip is ended even when looping, because copying zero frames each round
            // would never leave the loop.
            if (!loop_ || clip.empty()) {
                current_.reset();
                ended = true;
            }
        }
        // With a 512-frame buffer where the clip ends after 200 frames, silent_ becomes 312; a
        // buffer with no clip at all adds all 512.
        silent_ = done == 0 ? silent_ + frames : frames - done;
    }
    std::fill(out + done, out + frames, std::int16_t{0});
    if (ended) ended_.notify_all();
}

}  // namespace teclora

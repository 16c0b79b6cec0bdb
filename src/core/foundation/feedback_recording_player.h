#pragma once
// A SoundPlayer that plays nothing and records what it was asked, for tests of every window that
// makes a sound. It holds the program's two sounds unless told otherwise.

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/foundation/feedback_sound_player.h"
#include "core/foundation/feedback_sounds.h"

namespace teclora {

class RecordingSoundPlayer : public SoundPlayer {
  public:
    struct Played {
        SoundModule module;
        std::string name;
        bool loop;
        bool operator==(const Played&) const = default;
    };

    RecordingSoundPlayer() {
        addSound(SoundModule::Program, kSoundHit);
        addSound(SoundModule::Program, kSoundMiss);
    }

    void addSound(SoundModule module, std::string_view name) { sounds_.emplace(module, std::string(name)); }
    void removeSound(SoundModule module, std::string_view name) {
        sounds_.erase({module, std::string(name)});
    }

    bool hasSound(SoundModule module, std::string_view name) const override {
        return sounds_.count({module, std::string(name)}) != 0;
    }
    void play(SoundModule module, std::string_view name, bool loop) override {
        if (!hasSound(module, name)) return;
        if (playing_) ++cutOff;
        played.push_back({module, std::string(name), loop});
        playing_ = true;
    }
    void stop() override {
        if (playing_) ++cutOff;
        playing_ = false;
    }
    bool isPlaying() const override { return playing_; }
    void waitUntilFinished() override {
        ++waits;
        playing_ = false;
    }

    // The sound playing ends by itself.
    void finish() { playing_ = false; }
    // The names played, oldest first.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& p : played) out.push_back(p.name);
        return out;
    }
    void clear() {
        played.clear();
        cutOff = waits = 0;
    }

    std::vector<Played> played;
    int cutOff = 0;  // sounds stopped before their end, by stop() or by a newer sound
    int waits = 0;   // calls that waited for the end of a sound

  private:
    std::set<std::pair<SoundModule, std::string>> sounds_;
    bool playing_ = false;
};

}  // namespace teclora

#pragma once
// The program's sound player, created once the first window is on screen: loading the sound
// device costs tens of milliseconds, which must not delay the start. Until then sounds are silent.

#include <memory>

#include "core/foundation/feedback_sound_player.h"

namespace teclora {

class LateSoundPlayer : public SoundPlayer {
  public:
    void setPlayer(std::unique_ptr<SoundPlayer> player) { player_ = std::move(player); }
    bool ready() const { return player_ != nullptr; }

    bool hasSound(SoundModule module, std::string_view name) const override {
        return player_ && player_->hasSound(module, name);
    }
    void play(SoundModule module, std::string_view name, bool loop) override {
        if (player_) player_->play(module, name, loop);
    }
    void stop() override {
        if (player_) player_->stop();
    }
    bool isPlaying() const override { return player_ && player_->isPlaying(); }
    void waitUntilFinished() override {
        if (player_) player_->waitUntilFinished();
    }

  private:
    std::unique_ptr<SoundPlayer> player_;
};

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sound module's outputs share: the clip mixer holding the program's sounds at the output's
// rate, and the rule that without an open output every sound is silent.

#include <QByteArray>
#include <QUrl>
#include <memory>
#include <string>

#include "core/foundation/clip_mixer.h"
#include "platform/sound/loadable_sound_player.h"

namespace teclora {

class MixerSoundPlayer : public LoadableSoundPlayer {
  public:
    void addSound(SoundModule module, const std::string& name, const QUrl& source) override;
    // False when the data is not PCM WAVE.
    bool addSoundData(SoundModule module, const std::string& name, const QByteArray& wave) override;

    bool hasSound(SoundModule module, std::string_view name) const override;
    void stop() override;
    bool isPlaying() const override;
    void waitUntilFinished() override;

    // True while the output stream is open (false without a sound device or server).
    virtual bool streamOpen() const = 0;
    // Frames per second of the stream.
    int rate() const { return mixer_->rate(); }

  protected:
    // The output sets the mixer up once it knows its rate, before any sound is added.
    std::unique_ptr<ClipMixer> mixer_;
};

}  // namespace teclora

// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/sound/mixer_sound_player.h"

#include <QFile>
#include <string_view>

#include "core/foundation/wave_clip.h"

namespace teclora {
namespace {

// No sound file of ours is anywhere near this; it only bounds what a broken file makes us read.
constexpr qint64 kMaxWaveBytes = 16 << 20;

}  // namespace

void MixerSoundPlayer::addSound(SoundModule module, const std::string& name, const QUrl& source) {
    // qrc URLs become Qt resource paths (":" plus the path), and everything else is read as a
    // local file. A file that cannot be opened, or that is not PCM WAVE, adds nothing and reports
    // nothing.
    QFile file(source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                       : source.toLocalFile());
    if (file.open(QIODevice::ReadOnly)) addSoundData(module, name, file.read(kMaxWaveBytes));
}

bool MixerSoundPlayer::addSoundData(SoundModule module, const std::string& name, const QByteArray& wave) {
    std::string error;
    const auto clip =
        readWave(std::string_view(wave.constData(), static_cast<std::size_t>(wave.size())), error);
    if (!clip) return false;
    // Each clip is converted by resampleMono to the mixer's rate before the mixer takes it.
    mixer_->addClip(module, name, resampleMono(clip->samples, clip->rate, mixer_->rate()));
    return true;
}

bool MixerSoundPlayer::hasSound(SoundModule module, std::string_view name) const {
    return mixer_->hasSound(module, name);
}

void MixerSoundPlayer::stop() {
    mixer_->stop();
}

bool MixerSoundPlayer::isPlaying() const {
    // Without an open stream nothing is heard, so this answers false whatever the mixer reports.
    return streamOpen() && mixer_->isPlaying();
}

void MixerSoundPlayer::waitUntilFinished() {
    if (streamOpen()) mixer_->waitUntilFinished();
}

}  // namespace teclora

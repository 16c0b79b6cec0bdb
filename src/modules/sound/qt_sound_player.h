#pragma once
// The program's sounds on the sound device: one QSoundEffect per sound, loaded when it is added so that
// play() starts at once. Only one sound plays at a time. Without a sound device the effects never become
// ready and playing them does nothing; nothing fails.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QUrl>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/sound/loadable_sound_player.h"

class QSoundEffect;
class QTemporaryDir;

namespace teclora {

class QtSoundPlayer : public QObject, public LoadableSoundPlayer {
    Q_OBJECT
  public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    // Registers the WAVE file at `source` (a file or a "qrc:" resource) under `name` and starts loading it.
    void addSound(SoundModule module, const std::string& name, const QUrl& source) override;
    // The same for WAVE data in memory (from the sound library). False when the data cannot be kept.
    bool addSoundData(SoundModule module, const std::string& name, const QByteArray& wave) override;

    bool hasSound(SoundModule module, std::string_view name) const override;
    void play(SoundModule module, std::string_view name, bool loop) override;
    void stop() override;
    bool isPlaying() const override;
    void waitUntilFinished() override;

    // The effect behind a sound, for benchmarks and diagnostics (null when there is none).
    QSoundEffect* effect(SoundModule module, std::string_view name) const;

  private:
    struct Sound {
        std::unique_ptr<QSoundEffect> effect;
        qint64 durationMs = 0;  // from the WAVE header; 0 when unknown
    };
    using Key = std::pair<SoundModule, std::string>;
    const Sound* find(SoundModule module, std::string_view name) const;

    std::map<Key, Sound> sounds_;
    const Sound* current_ = nullptr;
    bool currentLoops_ = false;
    // Without a sound device an effect reports that it plays for ever: the length of the sound decides.
    QElapsedTimer started_;
    std::unique_ptr<QTemporaryDir> dataDir_;
};

}  // namespace teclora

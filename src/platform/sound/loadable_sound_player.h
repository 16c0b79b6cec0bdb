#pragma once
// A sound player that the sound module builds: the program's sounds live in a library of their own,
// loaded when typing is about to start, so the sound device's libraries cost nothing before that.

#include <QByteArray>
#include <QUrl>
#include <memory>
#include <string>

#include "core/foundation/feedback_sound_player.h"

namespace teclora {

class LoadableSoundPlayer : public SoundPlayer {
  public:
    // Registers the WAVE file at `source` (a file or a "qrc:" resource) under `name` and starts loading it.
    virtual void addSound(SoundModule module, const std::string& name, const QUrl& source) = 0;
    // The same for WAVE data in memory. False when the data cannot be kept.
    virtual bool addSoundData(SoundModule module, const std::string& name, const QByteArray& wave) = 0;
};

// Loads the sound module from the program's folder and makes a player; null when the module is
// missing (the program then stays silent).
std::unique_ptr<LoadableSoundPlayer> loadSoundModule();

}  // namespace teclora

#pragma once
// The program's sound player: the two embedded sounds, and those of the sound library when it is there.

#include <memory>

#include "platform/sound/qt_sound_player.h"

namespace teclora {

class PluginLibraries;

// Preloads "ACIERTO" and "FALLO" from the program, and from the sound library (`plugins` may be null)
// every one of the two that it holds.
std::unique_ptr<QtSoundPlayer> makeProgramSoundPlayer(const PluginLibraries* plugins);

}  // namespace teclora

#pragma once
// The program's sound player: the two embedded sounds, and those of the sound library when it is there.

#include <memory>

#include "platform/sound/loadable_sound_player.h"

namespace teclora {

class PluginLibraries;

// Preloads "ACIERTO" and "FALLO" from the program, and from the sound library (`plugins` may be null)
// every one of the two that it holds.
void addProgramSounds(LoadableSoundPlayer& player, const PluginLibraries* plugins);

// Loads the sound module and preloads the sounds into its player; null when the module is missing.
std::unique_ptr<LoadableSoundPlayer> makeProgramSoundPlayer(const PluginLibraries* plugins);

}  // namespace teclora

/*
 * Preloads the two embedded feedback sounds into the player under the program module, then any of
 * those two that the sound library holds under the library module. makeProgramSoundPlayer returns
 * null, with nothing preloaded, when loadSoundModule gives no player.
 */
#include "gui/foundation/program_sounds.h"

#include <QUrl>

#include "core/foundation/feedback_sounds.h"
#include "gui/foundation/foundation_resources.h"
#include "platform/plugins/plugin_libraries.h"

namespace teclora {

void addProgramSounds(LoadableSoundPlayer& player, const PluginLibraries* plugins) {
    // The embedded resources must be registered before their qrc URLs are handed to the player.
    initFoundationResources();
    player.addSound(SoundModule::Program, std::string(kSoundHit), QUrl(kSoundHitUrl));
    player.addSound(SoundModule::Program, std::string(kSoundMiss), QUrl(kSoundMissUrl));
    if (plugins) {
        for (std::string_view name : {kSoundHit, kSoundMiss})
            if (auto wave = plugins->librarySound(std::string(name)))
                player.addSoundData(SoundModule::Library, std::string(name), *wave);
    }
}

std::unique_ptr<LoadableSoundPlayer> makeProgramSoundPlayer(const PluginLibraries* plugins) {
    auto player = loadSoundModule();
    if (player) addProgramSounds(*player, plugins);
    return player;
}

}  // namespace teclora

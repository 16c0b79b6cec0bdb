#include "gui/foundation/program_sounds.h"

#include <QUrl>

#include "core/foundation/feedback_sounds.h"
#include "gui/foundation/foundation_resources.h"
#include "platform/plugins/plugin_libraries.h"

namespace teclora {

std::unique_ptr<QtSoundPlayer> makeProgramSoundPlayer(const PluginLibraries* plugins) {
    initFoundationResources();
    auto player = std::make_unique<QtSoundPlayer>();
    player->addSound(SoundModule::Program, std::string(kSoundHit), QUrl(kSoundHitUrl));
    player->addSound(SoundModule::Program, std::string(kSoundMiss), QUrl(kSoundMissUrl));
    if (plugins) {
        for (std::string_view name : {kSoundHit, kSoundMiss})
            if (auto wave = plugins->librarySound(std::string(name)))
                player->addSoundData(SoundModule::Library, std::string(name), *wave);
    }
    return player;
}

}  // namespace teclora

/*
 * Builds a LoadableSoundPlayer by resolving a creation function in the teclora-sound module and
 * calling it. If nothing is resolved, the result is an empty unique_ptr.
 */
#include "platform/module_loader.h"
#include "platform/sound/loadable_sound_player.h"

namespace teclora {

std::unique_ptr<LoadableSoundPlayer> loadSoundModule() {
    using Create = LoadableSoundPlayer* (*)();
    const auto create =
        reinterpret_cast<Create>(resolveModuleFunction("teclora-sound", "teclora_create_sound_player"));
    return std::unique_ptr<LoadableSoundPlayer>(create ? create() : nullptr);
}

}  // namespace teclora

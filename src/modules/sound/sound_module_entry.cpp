// The sound module's one entry point: the program loads this library when typing is about to start.

#include <QtGlobal>

#include "modules/sound/sdl_sound_player.h"

extern "C" Q_DECL_EXPORT teclora::LoadableSoundPlayer* teclora_create_sound_player() {
    return new teclora::SdlSoundPlayer;
}

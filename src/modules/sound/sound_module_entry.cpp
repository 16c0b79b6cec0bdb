// The sound module's one entry point: the program loads this library when typing is about to start.
// A PulseAudio server is used when one answers (it lets the stream sleep between sounds), SDL's
// output otherwise; TECLORA_SOUND_OUTPUT=sdl asks for SDL's output whatever is there.

#include <QtGlobal>

#include "modules/sound/pulse_sound_player.h"
#include "modules/sound/sdl_sound_player.h"

extern "C" Q_DECL_EXPORT teclora::LoadableSoundPlayer* teclora_create_sound_player() {
    if (qgetenv("TECLORA_SOUND_OUTPUT") != "sdl") {
        auto pulse = std::make_unique<teclora::PulseSoundPlayer>();
        if (pulse->streamOpen()) return pulse.release();
    }
    return new teclora::SdlSoundPlayer;
}

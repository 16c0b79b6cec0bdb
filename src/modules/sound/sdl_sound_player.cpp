// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/sound/sdl_sound_player.h"

#include <SDL.h>

namespace teclora {
namespace {

// When the device does not tell its own rate; the server converts whatever it is given.
constexpr int kFallbackRate = 48000;

// The rate the default device runs at, so that the server has nothing to convert.
int deviceRate() {
    SDL_AudioSpec spec{};
    char* name = nullptr;
    const bool known = SDL_GetDefaultAudioInfo(&name, &spec, 0) == 0;
    SDL_free(name);
    return known && spec.freq >= 8000 && spec.freq <= 192000 ? spec.freq : kFallbackRate;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer() {
    // SDL is only our sound output: it must not take over the program's signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Teclora");
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    mixer_ = std::make_unique<ClipMixer>(audioStarted_ ? deviceRate() : kFallbackRate);
    if (!audioStarted_) return;

    SDL_AudioSpec want{};
    want.freq = mixer_->rate();
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(want.freq * kBufferMicroseconds / 1000000);
    want.callback = &SdlSoundPlayer::fill;
    want.userdata = mixer_.get();
    SDL_AudioSpec got{};
    // No changes allowed: SDL converts for the device, so the mixer's samples are always this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!device_) return;
    bufferFrames_ = got.samples;
    SDL_PauseAudioDevice(device_, 0);  // silence from now on, until a clip plays
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (device_) SDL_CloseAudioDevice(device_);  // stops the stream's thread before the mixer goes
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::fill(void* mixer, std::uint8_t* stream, int bytes) {
    static_cast<ClipMixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream),
                                        static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

void SdlSoundPlayer::play(SoundModule module, std::string_view name, bool loop) {
    if (device_) mixer_->play(module, name, loop);
}

}  // namespace teclora

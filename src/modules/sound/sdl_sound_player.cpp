// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/sound/sdl_sound_player.h"

#include <SDL.h>
#include <dlfcn.h>

#include <type_traits>

namespace teclora {

// SDL2 is opened only when this output is used: with a PulseAudio server it (and the ALSA library it
// brings) is never mapped.
struct SdlLibrary {
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_GetDefaultAudioInfo) getDefaultAudioInfo = nullptr;
    decltype(&SDL_free) free = nullptr;
    decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;

    // Null when the library or one of its functions is missing (then every sound is silent).
    static const SdlLibrary* get() {
        static const SdlLibrary* const loaded = [] {
            static SdlLibrary sdl;
            void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!handle) return static_cast<const SdlLibrary*>(nullptr);
            const auto bind = [handle](auto& f, const char* name) {
                f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(handle, name));
                return f != nullptr;
            };
            const bool all = bind(sdl.setHint, "SDL_SetHint") &&
                             bind(sdl.initSubSystem, "SDL_InitSubSystem") &&
                             bind(sdl.quitSubSystem, "SDL_QuitSubSystem") &&
                             bind(sdl.getDefaultAudioInfo, "SDL_GetDefaultAudioInfo") &&
                             bind(sdl.free, "SDL_free") && bind(sdl.openAudioDevice, "SDL_OpenAudioDevice") &&
                             bind(sdl.pauseAudioDevice, "SDL_PauseAudioDevice") &&
                             bind(sdl.closeAudioDevice, "SDL_CloseAudioDevice");
            return all ? static_cast<const SdlLibrary*>(&sdl) : nullptr;
        }();
        return loaded;
    }
};

namespace {

// When the device does not tell its own rate; the server converts whatever it is given.
constexpr int kFallbackRate = 48000;

// The rate the default device runs at, so that the server has nothing to convert.
int deviceRate(const SdlLibrary& sdl) {
    SDL_AudioSpec spec{};
    char* name = nullptr;
    const bool known = sdl.getDefaultAudioInfo(&name, &spec, 0) == 0;
    sdl.free(name);
    return known && spec.freq >= 8000 && spec.freq <= 192000 ? spec.freq : kFallbackRate;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer() : sdl_(SdlLibrary::get()) {
    if (!sdl_) {
        mixer_ = std::make_unique<ClipMixer>(kFallbackRate);
        return;
    }
    // SDL is only our sound output: it must not take over the program's signals.
    sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl_->setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Teclora");
    audioStarted_ = sdl_->initSubSystem(SDL_INIT_AUDIO) == 0;
    mixer_ = std::make_unique<ClipMixer>(audioStarted_ ? deviceRate(*sdl_) : kFallbackRate);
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
    device_ = sdl_->openAudioDevice(nullptr, 0, &want, &got, 0);
    if (!device_) return;
    bufferFrames_ = got.samples;
    sdl_->pauseAudioDevice(device_, 0);  // silence from now on, until a clip plays
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (device_) sdl_->closeAudioDevice(device_);  // stops the stream's thread before the mixer goes
    if (audioStarted_) sdl_->quitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::fill(void* mixer, std::uint8_t* stream, int bytes) {
    static_cast<ClipMixer*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream),
                                        static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

void SdlSoundPlayer::play(SoundModule module, std::string_view name, bool loop) {
    if (device_) mixer_->play(module, name, loop);
}

}  // namespace teclora

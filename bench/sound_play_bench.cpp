// The cost of starting a feedback sound on the key handler's thread, and of feeding the stream.
//
// BM_PlayFeedbackRules: the switch rules alone, through a recording player.
// BM_StreamPlay:        SdlSoundPlayer::play() with the stream open, as a key press calls it (it cuts
//                       off the previous sound, as two quick keys do). The stream goes to SDL's "dummy"
//                       output unless SDL_AUDIODRIVER names another.
// BM_MixBuffer:         one 5 ms buffer of the stream's callback while a clip plays.
//
// The delay from a key to the click leaving the sound server is measured by bench/sound/measure.sh.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/foundation/clip_mixer.h"
#include "core/foundation/feedback_recording_player.h"
#include "core/foundation/feedback_sounds.h"
#include "gui/foundation/program_sounds.h"
#include "modules/sound/sdl_sound_player.h"

namespace {

void BM_PlayFeedbackRules(benchmark::State& state) {
    teclora::RecordingSoundPlayer player;
    teclora::FeedbackSounds sounds(player);
    sounds.switches.keySound = true;
    sounds.switches.errorSound = false;
    for (auto _ : state) {
        sounds.PlayFeedback("ACIERTO");
        sounds.PlayFeedback("FALLO");
        if (player.played.size() > 4096) player.clear();
    }
}
BENCHMARK(BM_PlayFeedbackRules);

void BM_StreamPlay(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static int argc = 1;
    static char name[] = "sound_play_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);  // the embedded sounds are Qt resources
    teclora::SdlSoundPlayer player;
    teclora::addProgramSounds(player, nullptr);
    if (!player.streamOpen()) state.SkipWithError("no sound output");
    teclora::FeedbackSounds sounds(player);
    bool hit = true;
    for (auto _ : state) {
        sounds.PlayFeedback(hit ? "ACIERTO" : "FALLO");
        hit = !hit;
    }
    player.stop();
}
BENCHMARK(BM_StreamPlay)->Unit(benchmark::kMicrosecond);

void BM_MixBuffer(benchmark::State& state) {
    constexpr int kRate = 48000;
    teclora::ClipMixer mixer(kRate);
    mixer.addClip(teclora::SoundModule::Program, "FALLO", std::vector<std::int16_t>(kRate, 1000));
    std::vector<std::int16_t> buffer(kRate * teclora::SdlSoundPlayer::kBufferMicroseconds / 1000000);
    mixer.play(teclora::SoundModule::Program, "FALLO", true);
    for (auto _ : state) {
        mixer.mix(buffer.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixBuffer)->Unit(benchmark::kMicrosecond);

}  // namespace

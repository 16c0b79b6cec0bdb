// The cost of starting a feedback sound on the key handler's thread.
//
// BM_PlayFeedbackRules: the switch rules alone, through a recording player.
// BM_QtPlayPreloaded:   QtSoundPlayer::play() on the preloaded effect, as a key press calls it
//                       (it cuts off the previous sound, as two quick keys do).
// BM_QtPlayColdEffect:  the same on an effect created and loaded just before, which the preloading avoids.
//
// The delay from play() to the first samples reaching the device cannot be measured by this process: it
// depends on the sound server's buffer (PulseAudio/PipeWire latency), and needs a device and a loopback
// recording to observe. On a machine without a sound device QSoundEffect accepts play() and outputs nothing.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "core/foundation/feedback_recording_player.h"
#include "core/foundation/feedback_sounds.h"
#include "gui/foundation/foundation_resources.h"
#include "gui/foundation/program_sounds.h"

namespace {

QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "sound_play_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* a = [] {
        qputenv("QT_QPA_PLATFORM",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
        return new QGuiApplication(argc, argv);
    }();
    return *a;
}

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

void BM_QtPlayPreloaded(benchmark::State& state) {
    app();
    auto player = teclora::makeProgramSoundPlayer(nullptr);
    QCoreApplication::processEvents();  // let the effects finish loading
    teclora::FeedbackSounds sounds(*player);
    bool hit = true;
    for (auto _ : state) {
        sounds.PlayFeedback(hit ? "ACIERTO" : "FALLO");
        hit = !hit;
    }
    player->stop();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_QtPlayPreloaded)->Unit(benchmark::kMicrosecond);

void BM_QtPlayColdEffect(benchmark::State& state) {
    app();
    teclora::initFoundationResources();
    for (auto _ : state) {
        QSoundEffect effect;
        effect.setSource(QUrl(teclora::kSoundHitUrl));
        effect.play();
        effect.stop();
    }
}
BENCHMARK(BM_QtPlayColdEffect)->Unit(benchmark::kMicrosecond);

}  // namespace

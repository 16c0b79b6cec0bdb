// SPDX-License-Identifier: GPL-3.0-or-later
// The pastimes offscreen: one game step plus the synchronous repaint of the board (an answered card of
// "Te adivino el pensamiento", a typed letter of the memory game, a tick of its time bar), and the
// processor time of a paused pastime over ten seconds (no timer may run).

#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <QWindow>

#include "adivina_window.h"
#include "core/foundation/feedback_recording_player.h"
#include "memoria_window.h"
#include "pastime_context.h"
#include "platform/qt_text.h"
#include "window_bench_main.h"

namespace {

using namespace teclora;
using namespace teclora::pastimes;

class NoDialogs : public PastimeDialogs {
  public:
    std::optional<QString> openFile(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFile(QWidget*, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    bool askYesNo(QWidget*, const QString&, const QString&) override { return false; }
    void inform(QWidget*, const QString&, const QString&) override {}
};

struct Rig {
    RecordingSoundPlayer sounds;
    NoDialogs dialogs;
    PastimeContext context{PastimeSetup{}, &sounds, SoundModule::Program, true, &dialogs};
};

void exposed(QWidget& w) {
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed()) QApplication::processEvents();
}

void key(QWidget& w, Qt::Key k, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &press);
}

void BM_AdivinaAnswerAndRepaint(benchmark::State& state) {
    Rig rig;
    TFAdivina w(rig.context);
    exposed(w);
    int n = 0;
    for (auto _ : state) {
        if (w.stage() != TFAdivina::Stage::Card) w.playAgain();
        key(w, n % 2 ? Qt::Key_S : Qt::Key_N);
        w.body()->repaint();
        ++n;
    }
}
BENCHMARK(BM_AdivinaAnswerAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_AdivinaRevealTickAndRepaint(benchmark::State& state) {
    Rig rig;
    TFAdivina w(rig.context);
    exposed(w);
    for (auto _ : state) {
        if (w.stage() != TFAdivina::Stage::Reveal) {
            state.PauseTiming();
            w.playAgain();
            for (int i = 0; i < MindReader::kCards; ++i) key(w, Qt::Key_S);
            state.ResumeTiming();
        }
        w.RevealTick();
        w.body()->repaint();
    }
}
BENCHMARK(BM_AdivinaRevealTickAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_MemoriaKeyAndRepaint(benchmark::State& state) {
    Rig rig;
    TFMemoria w(rig.context);
    w.seed(3);
    exposed(w);
    key(w, Qt::Key_1, QStringLiteral("1"));
    for (auto _ : state) {
        if (w.game()->phase() == MemoryGame::Phase::Showing) w.ShowTimerTimer();
        if (w.game()->phase() != MemoryGame::Phase::Recalling) {
            state.PauseTiming();
            // Keep the rounds short: back to three letters after ten.
            if (w.game()->length() >= 10)
                w.playAgain();
            else
                w.RoundTimerTimer();
            w.ShowTimerTimer();
            state.ResumeTiming();
        }
        const MemoryGame* game = w.game();
        const char next = game->sequence()[game->typed().size()];
        key(w, Qt::Key_unknown, toQString(std::string(1, next)));
        w.body()->repaint();
        if (rig.sounds.played.size() > 4096) rig.sounds.clear();
    }
}
BENCHMARK(BM_MemoriaKeyAndRepaint)->Unit(benchmark::kMicrosecond);

// A paused game over ten seconds: the whole process's processor time, idle event loop included.
void BM_PausedPastimeTenSeconds(benchmark::State& state) {
    Rig rig;
    TFMemoria w(rig.context);
    exposed(w);
    key(w, Qt::Key_2, QStringLiteral("2"));
    w.setPaused(true);
    double cpu = 0;
    for (auto _ : state) cpu = idleProcessMilliseconds(10000);
    state.counters["cpu_ms_in_10s"] = cpu;
    state.counters["timers_running"] = w.showTimer()->isActive() + w.roundTimer()->isActive();
}
BENCHMARK(BM_PausedPastimeTenSeconds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

TECLORA_WINDOW_BENCHMARK_MAIN()

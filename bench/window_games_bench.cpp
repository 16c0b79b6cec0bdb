// SPDX-License-Identifier: GPL-3.0-or-later
// One game step plus the repaint of the play field, offscreen: a fall step and a typed key of letter
// rain, a tick of the slippery and of the navigating letter, each followed by a synchronous repaint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <memory>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/foundation/scripted_dialogs.h"
#include "gui/games/tf_juego_agua.h"
#include "gui/games/tf_letra_escurridiza.h"
#include "gui/games/tf_letra_navegante.h"

namespace {

// Members are built in declaration order: services refers to context, modes, dialogs, sounds and
// the document reader, and windows is built from services, so moving a field above what it uses
// would hand it an unbuilt member.
struct Rig {
    teclora::ProgramContext context;
    teclora::Modes modes{{}, false};
    teclora::ScriptedDialogs dialogs;
    teclora::RecordingSoundPlayer sounds;
    std::unique_ptr<teclora::DocumentReader> documents = teclora::makeDocumentReader(modes);
    teclora::WindowServices services{context, modes, dialogs, sounds, *documents};
    std::unique_ptr<teclora::Windows> windows = std::make_unique<teclora::Windows>(services);
};

// Pumps events until the native window is exposed; before that a repaint paints nothing.
void exposed(QWidget& w) {
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed()) QApplication::processEvents();
}

void BM_RainStepAndRepaint(benchmark::State& state) {
    Rig rig;
    teclora::TFJuegoAgua& w = rig.windows->juegoAgua();
    exposed(w);
    int n = 0;
    for (auto _ : state) {
        // An ended game is restarted first, so every step acts on a running game.
        if (!w.game().running()) w.BtnComenzarClick();
        // Odd iterations run a fall step and even ones type a letter, so the two alternate; n = 3
        // ticks group 3 % kRainGroupCount, n = 4 types 'e'.
        if (n % 2) {
            w.TimerTimer(n % teclora::kRainGroupCount);
        } else {
            w.FormKeyPress('a' + n % 26);
        }
        // A synchronous repaint, so the measured time includes the painting instead of leaving it
        // to the event loop.
        w.field()->repaint();
        // The recorder keeps every played sound; clearing it past 4096 keeps memory from growing
        // with the iteration count.
        if (rig.sounds.played.size() > 4096) rig.sounds.clear();
        ++n;
    }
}
BENCHMARK(BM_RainStepAndRepaint)->Unit(benchmark::kMicrosecond);

// Serves any window with game(), ButtonComenzarClick, Timer1Timer and repaint.
template <class Window>
void tickAndRepaint(benchmark::State& state, Window& w, Rig& rig) {
    exposed(w);
    for (auto _ : state) {
        if (!w.game().running()) w.ButtonComenzarClick();
        w.Timer1Timer();
        w.repaint();
        if (rig.sounds.played.size() > 4096) rig.sounds.clear();
    }
}

void BM_SlipperyTickAndRepaint(benchmark::State& state) {
    Rig rig;
    tickAndRepaint(state, rig.windows->letraEscurridiza(), rig);
}
BENCHMARK(BM_SlipperyTickAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_NavigatingTickAndRepaint(benchmark::State& state) {
    Rig rig;
    tickAndRepaint(state, rig.windows->letraNavegante(), rig);
}
BENCHMARK(BM_NavigatingTickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is built, since the platform is chosen then; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication takes argc by reference and removes the Qt options it knows, so the benchmark
    // library then parses only what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

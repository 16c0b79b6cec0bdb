// SPDX-License-Identifier: GPL-3.0-or-later
// The children's course offscreen: a typed key (hits and misses in turn) up to the repaint of what it
// changed, and the processor time of ten idle seconds with the light-bulb sign running.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <ctime>
#include <memory>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/courses/tf_main_nenux.h"
#include "gui/foundation/scripted_dialogs.h"
#include "window_bench_main.h"

namespace {

struct Rig {
    teclora::ProgramContext context;
    teclora::Modes modes{{}, false};
    teclora::ScriptedDialogs dialogs;
    teclora::RecordingSoundPlayer sounds;
    std::unique_ptr<teclora::DocumentReader> documents = teclora::makeDocumentReader(modes);
    teclora::WindowServices services{context, modes, dialogs, sounds, *documents};
    std::unique_ptr<teclora::Windows> windows = std::make_unique<teclora::Windows>(services);
};

teclora::TFMainNenux& exposed(Rig& rig) {
    teclora::TFMainNenux& w = rig.windows->mainNenux();
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed()) QApplication::processEvents();
    QApplication::processEvents();
    return w;
}

void BM_ChildrenKeyToRepaint(benchmark::State& state) {
    Rig rig;
    teclora::TFMainNenux& w = exposed(rig);
    int n = 0;
    for (auto _ : state) {
        // A hit, then a miss: the typed letters grow, the mark starts to blink, words come and go.
        const int expected = w.course().expected();
        w.FormKeyPress(n % 2 ? '9' : expected);
        QApplication::processEvents();  // the repaint of what changed
        ++n;
    }
}
BENCHMARK(BM_ChildrenKeyToRepaint)->Unit(benchmark::kMicrosecond);

void BM_ChildrenIdleTenSeconds(benchmark::State& state) {
    Rig rig;
    exposed(rig);
    for (auto _ : state) {
        state.counters["cpu_ms"] = idleProcessMilliseconds(10000);
    }
}
BENCHMARK(BM_ChildrenIdleTenSeconds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

TECLORA_WINDOW_BENCHMARK_MAIN()

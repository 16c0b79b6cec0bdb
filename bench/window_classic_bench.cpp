// SPDX-License-Identifier: GPL-3.0-or-later
// Key-to-repaint time of the classic course window, offscreen: a key through the application-wide
// filter, the engine, the typing zone and the figures, then the repaint, with the guides' null
// interface or with both guide windows shown; and the processor time of ten idle seconds with the
// keyboard blinking.

#include <benchmark/benchmark.h>

#include "window_bench_main.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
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
#include "gui/classic/tform1.h"
#include "gui/foundation/scripted_dialogs.h"

namespace {

struct Rig {
    teclora::ProgramContext context;
    teclora::Modes modes{{}, false};
    teclora::ScriptedDialogs dialogs;
    teclora::RecordingSoundPlayer sounds;
    std::unique_ptr<teclora::DocumentReader> documents = teclora::makeDocumentReader(modes);
    teclora::WindowServices services{context, modes, dialogs, sounds, *documents};
    std::unique_ptr<teclora::Windows> windows = std::make_unique<teclora::Windows>(services);

    void start(teclora::TForm1& w) {
        std::vector<std::string> lines(200,
                                       std::string("El veloz murcielago hindu comia feliz cardillo y kiwi "));
        w.engine().startSession({lines, true, 0, 20, 0, "Bench"});
    }
};

void showGuides(teclora::TForm1& window) {
    for (const char* name : {"mnuManos", "mnuTeclado"}) {
        QAction* a = window.findChild<QAction*>(name);
        if (!a->isChecked()) a->trigger();
    }
    QApplication::processEvents();
}

// Argument: 1 with both guide windows shown.
void BM_ClassicKeyToRepaint(benchmark::State& state) {
    Rig rig;
    teclora::TForm1& window = rig.windows->form1();
    window.show();
    if (state.range(0)) showGuides(window);
    QApplication::setActiveWindow(&window);
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) QApplication::processEvents();
    rig.start(window);
    int n = 0;
    for (auto _ : state) {
        if (n % 5000 == 0) rig.start(window);  // an exam long before its end
        const char c = window.engine().currentLine()[window.engine().position() - 1];
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(&window, &press);
        QApplication::processEvents();  // what the key changed, as the event loop paints it
        if (rig.sounds.played.size() > 4096) rig.sounds.clear();
        ++n;
    }
}
BENCHMARK(BM_ClassicKeyToRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Ten idle seconds with a lesson loaded, both guides shown and the next key blinking on the keyboard.
void BM_ClassicIdleTenSeconds(benchmark::State& state) {
    Rig rig;
    teclora::TForm1& window = rig.windows->form1();
    window.show();
    QApplication::setActiveWindow(&window);
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) QApplication::processEvents();
    showGuides(window);
    rig.start(window);
    for (auto _ : state) {
        state.counters["cpu_ms"] = idleProcessMilliseconds(10000);
    }
}
BENCHMARK(BM_ClassicIdleTenSeconds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

TECLORA_WINDOW_BENCHMARK_MAIN()

// Key-to-repaint time of the timed test window: a key event through the window's handler, the
// rules, the labels, and a synchronous repaint of the window, offscreen.

#include <benchmark/benchmark.h>

#include "window_bench_main.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/exams/tf_rapitest.h"
#include "gui/foundation/scripted_dialogs.h"

namespace {

struct Rig {
    teclora::ProgramContext context;
    teclora::Modes modes{{}, true};
    teclora::ScriptedDialogs dialogs;
    teclora::RecordingSoundPlayer sounds;
    std::unique_ptr<teclora::DocumentReader> documents = teclora::makeDocumentReader(modes);
    teclora::WindowServices services{context, modes, dialogs, sounds, *documents};
    std::unique_ptr<teclora::Windows> windows = std::make_unique<teclora::Windows>(services);

    void start() {
        std::vector<std::string> lines(
            200, std::string("El veloz murcielago hindu comia feliz cardillo y kiwi\xB6"));
        (void)windows->rapitest().test().start(lines, 3600);
    }
};

void BM_KeyToRepaint(benchmark::State& state) {
    Rig rig;
    teclora::TFRapitest& window = rig.windows->rapitest();
    window.show();
    // The window must be exposed, or a repaint paints nothing.
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) QApplication::processEvents();
    const bool wrong = state.range(0) != 0;
    int n = 0;
    for (auto _ : state) {
        // A new text long before this one ends: the end of a test opens the (modal) results window.
        if (n % 5000 == 0) rig.start();
        const QString key = wrong ? QStringLiteral("x") : QString(QChar(n % 2 ? 'a' : 'e'));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(&window, &press);
        if (state.range(1)) {
            window.repaint();  // the whole window
        } else {
            QApplication::processEvents();  // what the key changed, as the event loop paints it
        }
        if (rig.sounds.played.size() > 4096) rig.sounds.clear();
        ++n;
    }
}
// Arguments: wrong keys (0/1), whole-window repaint (0/1).
BENCHMARK(BM_KeyToRepaint)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Creating every window and showing the timed test until it is painted, offscreen: the part of
// the start-up that is the program's own (the X server's share is measured by bench/startup).
void BM_CreateWindowsAndShowTimedTest(benchmark::State& state) {
    for (auto _ : state) {
        Rig rig;
        teclora::TFRapitest& window = rig.windows->rapitest();
        window.show();
        while (!window.windowHandle() || !window.windowHandle()->isExposed()) QApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(BM_CreateWindowsAndShowTimedTest)->Unit(benchmark::kMillisecond);

}  // namespace

TECLORA_WINDOW_BENCHMARK_MAIN()

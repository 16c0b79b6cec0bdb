// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard course window offscreen: key-to-repaint in each of its three views (a key event through
// the window's key filter, the course's rules, the labels and the painting of what changed), and the
// processor time the window takes while it waits, shown and idle, for ten seconds.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "window_bench_main.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/courses/keyboard_course_options.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/courses/tf_curso_teclado.h"
#include "gui/foundation/scripted_dialogs.h"
#include "platform/qt_text.h"

namespace {

struct Rig {
    QTemporaryDir dir;
    teclora::ProgramContext context;
    teclora::Modes modes{{"/Teclado"}, false};
    teclora::ScriptedDialogs dialogs;
    teclora::RecordingSoundPlayer sounds;
    std::unique_ptr<teclora::DocumentReader> documents = teclora::makeDocumentReader(modes);
    teclora::WindowServices services{context, modes, dialogs, sounds, *documents};
    std::unique_ptr<teclora::Windows> windows;

    Rig() {
        context.dataFolder = dir.path().toStdString();
        windows = std::make_unique<teclora::Windows>(services);
    }
    teclora::TFCursoTeclado& open() {
        teclora::TFCursoTeclado& window = windows->cursoTeclado();
        window.show();
        QApplication::setActiveWindow(&window);
        // The window must be exposed, or a repaint paints nothing.
        while (!window.windowHandle() || !window.windowHandle()->isExposed()) QApplication::processEvents();
        return window;
    }
};

void BM_KeyToRepaint(benchmark::State& state) {
    Rig rig;
    teclora::TFCursoTeclado& window = rig.open();
    window.SelectView(static_cast<teclora::KeyboardCourseView>(state.range(0)));
    QApplication::processEvents();
    const bool wrong = state.range(1) != 0;
    for (auto _ : state) {
        const auto next = window.course().nextCharacter();
        // The course runs through the Temas and back to the first; its messages go to the script.
        const QString key =
            wrong || !next ? QStringLiteral("#") : teclora::toQString(std::string(1, char(*next)));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(&window, &press);
        QApplication::processEvents();  // what the key changed, as the event loop paints it
        if (rig.sounds.played.size() > 4096) rig.sounds.clear();
        if (rig.dialogs.asked().size() > 4096) rig.dialogs.clear();
    }
    state.SetLabel(window.course().hits() > 0 || wrong ? "typed" : "NOTHING TYPED");
}
// Arguments: view (0 fixed line, 1 magnifier, 2 full text), wrong keys (0/1).
BENCHMARK(BM_KeyToRepaint)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMicrosecond);

double cpuMilliseconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Ten seconds of the shown window waiting for a key, in the magnifier view after a wrong key was
// corrected (the blink must have stopped): only the clock may wake it.
void BM_IdleTenSeconds(benchmark::State& state) {
    Rig rig;
    teclora::TFCursoTeclado& window = rig.open();
    window.SelectView(teclora::KeyboardCourseView::Magnifier);
    window.FormKeyPress('#');
    window.FormKeyPress(*window.course().nextCharacter());
    window.course().stopClock();
    QApplication::processEvents();
    for (auto _ : state) {
        const double before = cpuMilliseconds();
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["cpu_ms"] = cpuMilliseconds() - before;
    }
}
BENCHMARK(BM_IdleTenSeconds)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

TECLORA_WINDOW_BENCHMARK_MAIN()

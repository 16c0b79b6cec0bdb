// SPDX-License-Identifier: GPL-3.0-or-later
// The Core course window, offscreen: key-to-repaint (a key through the application-wide filter, the
// engine with the Core rules, the typing zone, the figures and the guides, then the repaint), and one
// Personal Trainer line drawn from a pool grown by the learner's misses.

#include <benchmark/benchmark.h>

#include "window_bench_main.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <memory>

#include "core/app/modes.h"
#include "core/app/program_context.h"
#include "core/content/course_material.h"
#include "core/foundation/feedback_recording_player.h"
#include "gui/app/documents.h"
#include "gui/app/window_services.h"
#include "gui/app/windows.h"
#include "gui/courses/tf_core.h"
#include "gui/foundation/scripted_dialogs.h"

namespace {

struct Rig {
    teclora::ProgramContext context;
    teclora::Modes modes{{"/Core"}, false};
    teclora::ScriptedDialogs dialogs;
    teclora::RecordingSoundPlayer sounds;
    std::unique_ptr<teclora::DocumentReader> documents = teclora::makeDocumentReader(modes);
    teclora::WindowServices services{context, modes, dialogs, sounds, *documents};
    std::unique_ptr<teclora::Windows> windows;

    Rig() {
        context.dataFolder = "/nonexistent-teclora-bench";  // no options file: the defaults
        windows = std::make_unique<teclora::Windows>(services);
    }
};

void BM_CoreKeyToRepaint(benchmark::State& state) {
    Rig rig;
    teclora::TFCore& window = rig.windows->core();
    window.show();
    QApplication::setActiveWindow(&window);
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) QApplication::processEvents();
    // An exam long before its end (its end opens the modal results window).
    const auto start = [&window] {
        std::vector<std::string> lines(200,
                                       std::string("El veloz murcielago hindu comia feliz cardillo y kiwi "));
        window.engine().startSession({lines, true, 0, 0, 0, "Bench"});
    };
    start();
    int n = 0;
    for (auto _ : state) {
        if (++n % 5000 == 0) start();
        const char c = window.engine().currentLine()[window.engine().position() - 1];
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(&window, &press);
        QApplication::processEvents();  // what the key changed, as the event loop paints it
        if (rig.sounds.played.size() > 4096) rig.sounds.clear();
    }
}
BENCHMARK(BM_CoreKeyToRepaint)->Unit(benchmark::kMicrosecond);

void BM_TrainerLine(benchmark::State& state) {
    teclora::ProgramContext context;
    teclora::PersonalTrainer& trainer = context.trainer;
    teclora::TrainerLabels labels;
    trainer.start(11, false, false, "", labels);
    const std::string& pool = teclora::courseMaterial().trainerPool(11);
    teclora::ErrorTally tally;
    for (unsigned char c : std::string("asdfqwertzx.,")) tally.count(c);
    for (auto _ : state) {
        benchmark::DoNotOptimize(trainer.TrainerLine(context.themeGenerator, pool, tally, false));
    }
}
BENCHMARK(BM_TrainerLine)->Unit(benchmark::kMicrosecond);

}  // namespace

TECLORA_WINDOW_BENCHMARK_MAIN()

// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen guides, offscreen: a highlight request on the keyboard and the repaint it causes, a
// hands request and its repaint, and what creating the guides adds to the start-up.

#include <benchmark/benchmark.h>

#include "window_bench_main.h"

#include <QApplication>
#include <QWindow>
#include <string>

#include "core/app/program_context.h"
#include "core/foundation/cp1252.h"
#include "gui/guides/tf_manos.h"
#include "gui/guides/tf_teclado.h"

namespace {

void exposed(QWidget& w) {
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed()) QApplication::processEvents();
    QApplication::processEvents();
}

// Characters of a lesson line, accents and capitals included.
const std::string& text() {
    static const std::string t =
        teclora::cp("El veloz murciélago hindú comía feliz cardillo y kiwi, ¿Año?\xB6");
    return t;
}

// Arguments: finger colours (0/1), whole-window repaint (1) or the event loop's repaint (0).
void BM_KeyboardHighlightAndRepaint(benchmark::State& state) {
    teclora::ProgramContext context;
    teclora::TFTeclado keyboard(context.language, context.cheatMode);
    exposed(keyboard);
    const bool colours = state.range(0) != 0;
    std::size_t n = 0;
    for (auto _ : state) {
        keyboard.ResaltarTecla(static_cast<unsigned char>(text()[n++ % text().size()]), colours);
        if (state.range(1)) {
            keyboard.repaint();
        } else {
            QApplication::processEvents();
        }
    }
}
BENCHMARK(BM_KeyboardHighlightAndRepaint)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// The blink: one timer tick and its repaint.
void BM_KeyboardBlinkTick(benchmark::State& state) {
    teclora::ProgramContext context;
    teclora::TFTeclado keyboard(context.language, context.cheatMode);
    exposed(keyboard);
    keyboard.ResaltarTecla('a', true);
    for (auto _ : state) {
        keyboard.Timer1Timer();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_KeyboardBlinkTick)->Unit(benchmark::kMicrosecond);

void BM_HandsRequestAndRepaint(benchmark::State& state) {
    teclora::ProgramContext context;
    teclora::TfManos hands(context.language);
    exposed(hands);
    std::size_t n = 0;
    for (auto _ : state) {
        hands.MostrarDedo(static_cast<unsigned char>(text()[n++ % text().size()]), true);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HandsRequestAndRepaint)->Unit(benchmark::kMicrosecond);

// Created hidden at start-up: no controls, no pictures.
void BM_CreateGuidesHidden(benchmark::State& state) {
    teclora::ProgramContext context;
    for (auto _ : state) {
        teclora::TFTeclado keyboard(context.language, context.cheatMode);
        teclora::TfManos hands(context.language);
        benchmark::DoNotOptimize(&hands);
    }
}
BENCHMARK(BM_CreateGuidesHidden)->Unit(benchmark::kMicrosecond);

}  // namespace

TECLORA_WINDOW_BENCHMARK_MAIN()

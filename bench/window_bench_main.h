// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of the window benchmarks: the application object lives in main(), so it is destroyed
// before the program's static objects (a static QApplication outlived parts of Qt it still used and
// crashed the exit).

#include <benchmark/benchmark.h>

#include <QApplication>

#define TECLORA_WINDOW_BENCHMARK_MAIN()                                   \
    int main(int argc, char** argv) {                                     \
        qputenv("QT_QPA_PLATFORM", "offscreen");                          \
        QApplication app(argc, argv);                                     \
        benchmark::Initialize(&argc, argv);                               \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
        benchmark::RunSpecifiedBenchmarks();                              \
        benchmark::Shutdown();                                            \
        return 0;                                                         \
    }

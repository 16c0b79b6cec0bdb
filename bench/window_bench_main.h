// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of the window benchmarks: the application object lives in main(), so it is destroyed
// before the program's static objects (a static QApplication outlived parts of Qt it still used and
// crashed the exit).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <ctime>

// Processor time of the whole process, in milliseconds.
inline double processMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The processor time the event loop spends over `milliseconds` with nothing to do but its timers.
inline double idleProcessMilliseconds(int milliseconds) {
    const double before = processMilliseconds();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return processMilliseconds() - before;
}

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

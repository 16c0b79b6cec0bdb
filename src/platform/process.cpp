/*
 * Raises the process's niceness as far as the system accepts, and measures the tick rate by
 * comparing the tick counter with a nanosecond clock across a one-second timer.
 */
#include "platform/process.h"

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QTimer>
#include <cerrno>
#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace teclora {
namespace {

unsigned long long ticks() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    // Without a time-stamp counter, the steady clock's own count stands in for ticks.
    return static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

}  // namespace

int raiseProcessPriority() {
    // Tries the strongest value first and weakens it step by step: if the system allows down to
    // -10, the values -20 to -11 fail and -10 is returned.
    for (int nice = -20; nice < 0; ++nice) {
        if (setpriority(PRIO_PROCESS, 0, nice) == 0) return nice;
    }
    return 0;
}

void measureProcessorSpeed(std::function<void(long long)> done) {
    const unsigned long long start = ticks();
    // The clock travels by value: a program that ends within the second leaves nothing behind.
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(1000, [start, clock, done = std::move(done)] {
        const unsigned long long end = ticks();
        const qint64 ns = clock.nsecsElapsed();
        if (done && ns > 0)
            done(static_cast<long long>((end - start) * 1000ull / static_cast<unsigned long long>(ns)));
    });
}

}  // namespace teclora

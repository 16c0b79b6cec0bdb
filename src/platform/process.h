#pragma once
// The process's priority and the processor's speed.

#include <functional>

namespace teclora {

// Raises the priority as far as the system allows an unprivileged program (a real-time scheduler
// could freeze a desktop, so it is never asked for). Returns the niceness reached, or 0 when the
// system refused every step.
int raiseProcessPriority();

// Counts the processor's time-stamp ticks over about a second without keeping the processor busy,
// then reports millions of ticks per second. The count runs in the event loop (a timer), so it costs
// the start-up nothing.
void measureProcessorSpeed(std::function<void(long long megaTicksPerSecond)> done);

}  // namespace teclora

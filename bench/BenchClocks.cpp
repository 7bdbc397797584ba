/*
 * Reads system clocks as seconds, so that two readings subtract to a duration.
 */
#include "BenchClocks.h"

#include <ctime>

namespace bench {
namespace {

double SecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

double ProcessCpuSeconds() {
    return SecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

double ThreadCpuSeconds() {
    return SecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double WallSeconds() {
    // Setting the system time does not move this clock; only differences mean anything.
    return SecondsOf(CLOCK_MONOTONIC);
}

} // namespace bench

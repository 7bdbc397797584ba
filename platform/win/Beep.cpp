#include "win/WinUser.h"

#include <atomic>

namespace {

std::atomic<win::BeepSink>& Sink() {
    static std::atomic<win::BeepSink> sink{nullptr};
    return sink;
}

} // namespace

BOOL Beep(DWORD frequency, DWORD duration) {
    if (win::BeepSink sink = Sink().load())
        sink(frequency, duration);
    return TRUE;
}

namespace win {

BeepSink SetBeepSink(BeepSink sink) {
    return Sink().exchange(sink);
}

} // namespace win

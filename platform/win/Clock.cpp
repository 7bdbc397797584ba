#include "win/Clock.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace win {
namespace {

double ScaleFromEnvironment() {
    const char* text = std::getenv("ZUK_TIME_SCALE");
    if (text == nullptr)
        return 1.0;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    return (end != text && value > 0.0) ? value : 1.0;
}

std::atomic<double>& ScaleValue() {
    static std::atomic<double> scale{ScaleFromEnvironment()};
    return scale;
}

const Clock::RealClock::time_point& Start() {
    static const Clock::RealClock::time_point start = Clock::RealClock::now();
    return start;
}

} // namespace

double Clock::Scale() {
    return ScaleValue().load();
}

void Clock::SetScale(double scale) {
    if (scale > 0.0)
        ScaleValue().store(scale);
}

ULONGLONG Clock::TickCount64() {
    // The start is taken before the time it is subtracted from, so that the first reading is not
    // a moment before the start (a negative count has no unsigned value).
    const RealClock::time_point& start = Start();
    auto real = std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
    return static_cast<ULONGLONG>(real * Scale());
}

DWORD Clock::TickCount() {
    return static_cast<DWORD>(TickCount64());
}

Clock::RealClock::duration Clock::RealDuration(DWORD milliseconds) {
    auto real = std::chrono::duration<double, std::milli>(milliseconds / Scale());
    return std::chrono::duration_cast<RealClock::duration>(real);
}

Clock::RealClock::time_point Clock::Deadline(DWORD milliseconds) {
    if (milliseconds == INFINITE)
        return RealClock::time_point::max();
    return RealClock::now() + RealDuration(milliseconds);
}

void Clock::SleepMs(DWORD milliseconds) {
    std::this_thread::sleep_for(RealDuration(milliseconds));
}

long long Clock::WallNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace win

#include "win/WallClock.h"

#include <atomic>
#include <limits>

namespace win {
namespace {

constexpr long long kNotPinned = std::numeric_limits<long long>::min();

std::atomic<long long>& Pinned() {
    static std::atomic<long long> pinned{kNotPinned};
    return pinned;
}

} // namespace

std::time_t WallClock::Now() {
    const long long pinned = Pinned().load();
    return pinned != kNotPinned ? static_cast<std::time_t>(pinned) : std::time(nullptr);
}

void WallClock::Pin(std::time_t when) {
    Pinned().store(static_cast<long long>(when));
}

void WallClock::Unpin() {
    Pinned().store(kNotPinned);
}

bool WallClock::IsPinned() {
    return Pinned().load() != kNotPinned;
}

} // namespace win

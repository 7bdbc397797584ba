#include "zukcommon/CUniqueId.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sys/random.h>
#include <unistd.h>

namespace zuk {

namespace {

// 96 random bits drawn once per process: the part that tells this process from every other. The
// kernel's source gives them at once; a cipher library's generator would first set itself up.
std::string ProcessPart() {
    unsigned char bytes[12];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // Without the system's random source, mix what tells processes apart.
        std::seed_seq seed{static_cast<std::uint64_t>(getpid()),
                           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
                           static_cast<std::uint64_t>(std::random_device{}())};
        std::mt19937 mix(seed);
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(mix());
    }
    char text[sizeof bytes * 2 + 1];
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", bytes[i]);
    return text;
}

const std::string& ThisProcess() {
    static const std::string part = ProcessPart();
    return part;
}

} // namespace

CUniqueId::CUniqueId(double) {}

std::string CUniqueId::CreateId() {
    // One counter for every generator of the process.
    static std::atomic<std::uint64_t> counter{0};
    char serial[17];
    std::snprintf(serial, sizeof serial, "%016llx", static_cast<unsigned long long>(++counter));
    return ThisProcess() + "-" + serial;
}

} // namespace zuk

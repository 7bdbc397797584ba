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
    // Every record a file opens makes one, so the text is put together in its final room, its
    // serial written by hand: a formatted print costs more than the rest of the id.
    constexpr int kSerialDigits = 16;
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::string& process = ThisProcess();
    std::string id(process.size() + 1 + kSerialDigits, '-');
    process.copy(id.data(), process.size());
    std::uint64_t serial = ++counter;
    for (int digit = static_cast<int>(id.size()) - 1; digit > static_cast<int>(process.size()); --digit) {
        id[static_cast<std::size_t>(digit)] = kDigits[serial & 0xf];
        serial >>= 4;
    }
    return id;
}

} // namespace zuk

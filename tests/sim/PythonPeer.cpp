#include "PythonPeer.h"

#include <cstdio>
#include <memory>
#include <string>

namespace sim {

std::optional<std::uint16_t> PythonCrcHqx(const Bytes& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : bytes) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0F]);
    }
    const std::string command =
        "python3 -c \"import binascii,sys; print(binascii.crc_hqx(bytes.fromhex(sys.argv[1]), 0))\" '" + hex + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), &::pclose);
    if (!pipe)
        return std::nullopt;
    unsigned value = 0;
    if (std::fscanf(pipe.get(), "%u", &value) != 1 || value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

} // namespace sim

/*
 * Hands all inputs to one python3 process as hex arguments and reads the sums back from its
 * output, one number per input.
 */
#include "PythonCrc.h"

#include "Hex.h"

#include <cstdio>
#include <memory>
#include <string>

namespace testsupport {

std::optional<std::vector<std::uint16_t>> PythonCrcHqx(const std::vector<std::vector<std::uint8_t>>& inputs) {
    // Each input is one argument: hex digits behind an "x", so that an empty input is an argument too.
    std::string command = "python3 -c 'import binascii,sys\nfor h in sys.argv[1:]: "
                          "print(binascii.crc_hqx(bytes.fromhex(h[1:]), 0))'";
    for (const std::vector<std::uint8_t>& input : inputs)
        command += " x" + ToHex(input);
    // The deleter closes the pipe and waits for python3 on every way out, the early returns
    // included.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), &::pclose);
    if (!pipe)
        return std::nullopt;
    std::vector<std::uint16_t> crcs;
    for (unsigned value = 0; std::fscanf(pipe.get(), "%u", &value) == 1;) {
        if (value > 0xFFFF)
            return std::nullopt;
        crcs.push_back(static_cast<std::uint16_t>(value));
    }
    // A script that fails prints too few numbers; without this check a caller could pair sums with
    // the wrong inputs or run past the end.
    if (crcs.size() != inputs.size())
        return std::nullopt;
    return crcs;
}

std::optional<std::uint16_t> PythonCrcHqx(const std::vector<std::uint8_t>& input) {
    const auto crcs = PythonCrcHqx(std::vector<std::vector<std::uint8_t>>{input});
    if (!crcs)
        return std::nullopt;
    return crcs->front();
}

} // namespace testsupport

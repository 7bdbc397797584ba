// python3 as an independent reference for the CRC-16 of the device frames and memory blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace testsupport {

// binascii.crc_hqx(input, 0), which is CRC-16/XMODEM, of every input in order, from one python3
// run: starting the interpreter costs far more than the sums. Empty when python3 cannot be run or
// does not answer for every input.
std::optional<std::vector<std::uint16_t>> PythonCrcHqx(const std::vector<std::vector<std::uint8_t>>& inputs);
std::optional<std::uint16_t> PythonCrcHqx(const std::vector<std::uint8_t>& input);

} // namespace testsupport

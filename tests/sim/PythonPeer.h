// python3 as an independent reference for checksums.
#pragma once

#include "SimFrame.h"

#include <optional>

namespace sim {

// binascii.crc_hqx(bytes, 0), which is CRC-16/XMODEM; empty when python3 cannot be run.
std::optional<std::uint16_t> PythonCrcHqx(const Bytes& bytes);

} // namespace sim

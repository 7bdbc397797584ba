// What a configured unit stores, byte for byte as it keeps it: every settings record under its
// write command code (communication targets, router, modem, time servers, global timers and
// values, calibration, error behaviour, bus options, names), and a working table of two programs.
#pragma once

#include "SimFrame.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace sim::wholeunit {

std::vector<std::pair<std::uint16_t, Bytes>> StoredRecords();
Bytes WorkingTable();

} // namespace sim::wholeunit

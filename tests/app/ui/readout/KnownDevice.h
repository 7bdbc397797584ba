// The known configuration of the read-out's tests and benchmark, written into the simulated
// device through the real server's setters (and, for the error behaviour, the document's), and
// the device's own inputs set in its state.
#pragma once

#include "DeviceSimulator.h"

#include <string>

class CVARDOManagerDoc;

namespace devicereadout {

// 1 March 2026, 12:00, the device clock's known time.
inline constexpr double kKnownClock = 46082.5;

// Each gives the name of the first write the server refused, empty when every write went; the
// document holds the connection to `device`.
std::string WriteKnownConfiguration(sim::DeviceSimulator& device, CVARDOManagerDoc& doc);
std::string WriteKnownErrorBehaviour(CVARDOManagerDoc& doc);

} // namespace devicereadout

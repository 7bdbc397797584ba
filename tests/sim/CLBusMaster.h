// The device's CL-Bus master for the CL-Bus meter test (command 67): it takes the meter address
// of the instruction record behind the two address bytes and answers with that meter's register
// read-out as one EN 62056-21 data set (STX, the lines, "!", ETX and the block check character).
// An empty address reaches the first meter on the bus, as a point-to-point read does. A meter
// that is not on the bus gets the no-answer code, a record too short to be one the
// invalid-instruction code.
#pragma once

#include "DeviceSimulator.h"

#include <map>
#include <string>
#include <vector>

namespace sim {

class CLBusMaster {
public:
    static constexpr std::uint16_t kAnswered = 1;
    static constexpr std::int16_t kNoAnswer = -5;
    static constexpr std::int16_t kInvalidInstruction = -4;

    explicit CLBusMaster(const std::map<std::string, std::vector<std::string>>& meters);

    SimReply Read(const Bytes& request) const;

private:
    const std::map<std::string, std::vector<std::string>>& m_meters;
};

} // namespace sim

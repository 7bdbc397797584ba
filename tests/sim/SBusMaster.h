// The device's S-Bus master for the S-Bus instruction test (command 66): it decodes the
// instruction record behind the two address bytes, reads the elements of its command from the
// PCD station at its address and answers as the device hands a PCD answer on: the command, the
// element count and the data laid out by command (one counter or display register, bits, the
// clock's BCD fields, or 32-bit registers and timers most significant byte first). A station
// that is not on the bus gets the no-answer code, a record the master cannot run the
// invalid-instruction code.
#pragma once

#include "DeviceSimulator.h"

#include <map>

namespace sim {

class SBusMaster {
public:
    static constexpr std::uint16_t kAnswered = 1;
    static constexpr std::int16_t kNoAnswer = -5;
    static constexpr std::int16_t kInvalidInstruction = -4;

    explicit SBusMaster(const std::map<std::uint8_t, SBusStation>& stations);

    SimReply Read(const Bytes& request) const;

private:
    const std::map<std::uint8_t, SBusStation>& m_stations;
};

} // namespace sim

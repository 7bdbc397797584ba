// The device's M-Bus master for the two M-Bus instruction tests: it decodes the instruction
// record of the request as the device does and runs it on the serial M-Bus line of the record's
// port. A read (command 60) addresses one meter by its primary address, or selects it by its
// secondary address first, and asks it for its data with the record's page; a telegram send
// (command 59) puts the record's C, A and CI fields and user data on the line as they stand.
// The reply carries the meter's answer frame, or one of the device's negative codes.
#pragma once

#include "DeviceSimulator.h"

#include <map>
#include <string>

namespace sim {

class MBusMaster {
public:
    // The device's reply codes.
    static constexpr std::uint16_t kAnswered = 1;
    static constexpr std::int16_t kNoAnswer = -6;
    static constexpr std::int16_t kSelectedNoAnswer = -5;
    static constexpr std::int16_t kInvalidInstruction = -4;

    // `lines`: the serial line of each port code (0 default, 1, 2).
    explicit MBusMaster(const std::map<std::uint8_t, std::string>& lines);

    SimReply Read(const Bytes& record) const;
    SimReply SendTelegram(const Bytes& record) const;

private:
    std::string LineOf(std::uint8_t port) const;

    const std::map<std::uint8_t, std::string>& m_lines;
};

} // namespace sim

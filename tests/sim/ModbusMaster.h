// The device's Modbus master for the two Modbus instruction tests: it decodes the instruction
// record of the request (behind the two address bytes) as the device does and asks the slave
// once with libmodbus, a Modbus TCP read (command 63) at the record's address and port, a Modbus
// RTU read (command 61) on the serial line of the record's transport layer at its baud rate and
// parity. The reply carries the descriptor count, the record's value descriptors and the slave's
// answer from its address on (without the RTU check sum), or one of the device's negative codes.
#pragma once

#include "DeviceSimulator.h"

#include <map>
#include <string>

struct _modbus;

namespace sim {

// What one read asks of a slave.
struct ModbusQuery {
    std::uint8_t unit = 0;
    std::uint8_t function = 0;
    std::uint16_t first = 0;
    std::uint16_t count = 0;
    Bytes descriptors;
};

class ModbusMaster {
public:
    // The device's reply codes.
    static constexpr std::uint16_t kAnswered = 1;
    static constexpr std::int16_t kNoAnswer = -5;
    static constexpr std::int16_t kInvalidInstruction = -4;

    // `lines`: the serial line of each transport layer (0, 1, 2) of the RTU reads.
    explicit ModbusMaster(const std::map<std::uint8_t, std::string>& lines);

    SimReply ReadTcp(const Bytes& request) const;
    SimReply ReadRtu(const Bytes& request) const;

    // Asks the slave behind the connected `client` and builds the device's reply from its answer.
    static SimReply AskSlave(_modbus* client, const ModbusQuery& query);

private:
    std::string LineOf(std::uint8_t layer) const;

    const std::map<std::uint8_t, std::string>& m_lines;
};

} // namespace sim

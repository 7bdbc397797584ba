// The device's LON module for the LON test (command 68): it polls the network variables that the
// instruction record names on the node of its Neuron ID and answers with the value count and,
// per value, the variable's SNVT code and data as the node holds them. A variable the node does
// not have, or has with another type, comes back as an entry without data (code 0xF0). A node
// that is not on the network gets the no-answer code, a record that does not hold its values
// the invalid-instruction code.
#pragma once

#include "DeviceSimulator.h"

#include <map>

namespace sim {

class LonMaster {
public:
    static constexpr std::uint16_t kAnswered = 1;
    static constexpr std::int16_t kNoAnswer = -5;
    static constexpr std::int16_t kInvalidInstruction = -4;

    explicit LonMaster(const std::map<NeuronId, LonNode>& nodes);

    SimReply Poll(const Bytes& request) const;

private:
    const std::map<NeuronId, LonNode>& m_nodes;
};

} // namespace sim

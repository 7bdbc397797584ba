/*
 * Answers a poll of LON variables from a map of simulated nodes. Poll checks the record's size and
 * count, finds the node by its Neuron ID and has AppendVariable add one entry per requested value,
 * in request order.
 */
#include "LonMaster.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::size_t kNeuronIdAt = 3;
constexpr std::size_t kCountAt = 9;
constexpr std::size_t kValuesAt = 10;
constexpr std::size_t kTripleBytes = 3;
constexpr std::size_t kMaxValues = 18;
constexpr std::uint8_t kNoData = 0xF0;

SimReply Refused(std::int16_t code) {
    // The negative code travels as its 16-bit pattern: -5 becomes 0xFFFB.
    return SimReply{static_cast<std::uint16_t>(code), {}};
}

// The code byte and data of the variable at `index` when it has the `snvt` type asked for.
void AppendVariable(Bytes& answer, const LonNode& node, std::uint8_t index, std::uint8_t snvt) {
    const auto found = node.variables.find(index);
    if (found == node.variables.end() || found->second.snvt != snvt) {
        answer.push_back(kNoData);
        return;
    }
    answer.push_back(snvt);
    answer.insert(answer.end(), found->second.data.begin(), found->second.data.end());
}

} // namespace

// Keeps a reference, so the map must outlive this object; later changes to it show in the next
// Poll.
LonMaster::LonMaster(const std::map<NeuronId, LonNode>& nodes) : m_nodes(nodes) {}

SimReply LonMaster::Poll(const Bytes& request) const {
    if (request.size() < kValuesAt)
        return Refused(kInvalidInstruction);
    const std::size_t count = request[kCountAt];
    // Two values need at least 10 + 3 * 2 = 16 bytes; extra bytes are ignored.
    if (count > kMaxValues || request.size() < kValuesAt + kTripleBytes * count)
        return Refused(kInvalidInstruction);
    NeuronId id{};
    std::copy_n(request.begin() + kNeuronIdAt, id.size(), id.begin());
    const auto node = m_nodes.find(id);
    if (node == m_nodes.end())
        return Refused(kNoAnswer);
    Bytes answer{static_cast<std::uint8_t>(count)};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kValuesAt + kTripleBytes * i;
        // Only the first two bytes of a triple, index and type, are used.
        AppendVariable(answer, node->second, request[at], request[at + 1]);
    }
    return SimReply{kAnswered, answer};
}

} // namespace sim

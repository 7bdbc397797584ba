#include "CLBusMaster.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::size_t kAddressBytes = 2;
// The short record of older firmware; the long one adds the serial settings behind it.
constexpr std::size_t kShortRecord = 64;
constexpr std::size_t kMeterAddressBytes = 33;
constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kEtx = 0x03;
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kReadOutEnd = "!";

SimReply Refused(std::int16_t code) {
    return SimReply{static_cast<std::uint16_t>(code), {}};
}

void Append(Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.insert(bytes.end(), kLineEnd, kLineEnd + 2);
}

// The lines as one data set; the check character covers everything after the STX up to the ETX.
Bytes DataSet(const std::vector<std::string>& lines) {
    Bytes set{kStx};
    for (const std::string& line : lines)
        Append(set, line);
    Append(set, kReadOutEnd);
    set.push_back(kEtx);
    std::uint8_t check = 0;
    for (std::size_t i = 1; i < set.size(); ++i)
        check ^= set[i];
    set.push_back(check);
    return set;
}

} // namespace

CLBusMaster::CLBusMaster(const std::map<std::string, std::vector<std::string>>& meters) : m_meters(meters) {}

SimReply CLBusMaster::Read(const Bytes& request) const {
    if (request.size() < kAddressBytes + kShortRecord)
        return Refused(kInvalidInstruction);
    const auto first = request.begin() + kAddressBytes;
    const auto end = std::find(first, first + kMeterAddressBytes, 0);
    const std::string address(first, end);
    const auto meter = address.empty() ? m_meters.begin() : m_meters.find(address);
    if (meter == m_meters.end())
        return Refused(kNoAnswer);
    return SimReply{kAnswered, DataSet(meter->second)};
}

} // namespace sim

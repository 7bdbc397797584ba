/*
 * Answers an S-Bus read in one pass: Read checks the request, finds the station and the element
 * map of the command, has DataOf lay out the values and puts the command and count in front.
 * Elements that a station does not hold read as zero. The stations are held by reference, so their
 * map must outlive the master, and changes to it show in the next Read.
 */
#include "SBusMaster.h"

#include "LittleEndian.h"

namespace sim {

namespace {

constexpr std::size_t kAddressBytes = 2;
constexpr std::size_t kFixedBytes = 12;
// These offsets count from the record behind the two address bytes, so the station is byte 4 of
// the whole request.
constexpr std::size_t kStation = 2;
constexpr std::size_t kCommand = 3;
constexpr std::size_t kElement = 4;
constexpr std::size_t kCount = 6;
constexpr std::uint8_t kDisplayRegister = 1;
constexpr std::uint8_t kFlags = 2;
constexpr std::uint8_t kInputs = 3;
constexpr std::uint8_t kClock = 4;
constexpr std::uint8_t kOutputs = 5;
constexpr std::uint8_t kLastCommand = 7;
constexpr std::size_t kClockFields = 8;
// The device hands on at most 255 bytes of a PCD answer.
constexpr std::size_t kMaxAnswer = 255;

// The negative code travels as its 16-bit two's complement: -5 goes out as 0xFFFB.
SimReply Refused(std::int16_t code) {
    return SimReply{static_cast<std::uint16_t>(code), {}};
}

std::uint32_t ElementOf(const std::map<std::uint16_t, std::uint32_t>& elements, std::size_t number) {
    const auto found = elements.find(static_cast<std::uint16_t>(number));
    return found != elements.end() ? found->second : 0;
}

// Two decimal digits, tens in the high half: 59 gives 0x59. Hundreds are dropped.
std::uint8_t Bcd(std::uint32_t value) {
    return static_cast<std::uint8_t>((value / 10 % 10) << 4 | value % 10);
}

// The data of `count` elements from `first` on, laid out as the command's answer.
Bytes DataOf(std::uint8_t command, const std::map<std::uint16_t, std::uint32_t>& elements, std::size_t first,
             std::size_t count) {
    Bytes data;
    // One value, low byte first, whatever the count says.
    if (command <= kDisplayRegister) {
        PutLe<std::uint32_t>(data, ElementOf(elements, first));
    } else if (command == kFlags || command == kInputs || command == kOutputs) {
        // Bits are packed from the lowest up, the byte count rounded up: 10 flags take 2 bytes,
        // and the tenth is bit 1 of the second.
        data.assign((count + 7) / 8, 0);
        for (std::size_t i = 0; i < count; ++i)
            if (ElementOf(elements, first + i) != 0)
                data[i / 8] = static_cast<std::uint8_t>(data[i / 8] | 1 << (i % 8));
    } else if (command == kClock) {
        // The clock is read whole, fields 0 to 7; first and count play no part.
        for (std::size_t field = 0; field < kClockFields; ++field)
            data.push_back(Bcd(ElementOf(elements, field)));
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t value = ElementOf(elements, first + i);
            for (int shift = 24; shift >= 0; shift -= 8)
                data.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    return data;
}

} // namespace

SBusMaster::SBusMaster(const std::map<std::uint8_t, SBusStation>& stations) : m_stations(stations) {}

SimReply SBusMaster::Read(const Bytes& request) const {
    if (request.size() < kAddressBytes + kFixedBytes)
        return Refused(kInvalidInstruction);
    const Bytes record(request.begin() + kAddressBytes, request.end());
    const std::uint8_t command = record[kCommand];
    const std::size_t count = record[kCount];
    if (command > kLastCommand || count == 0)
        return Refused(kInvalidInstruction);
    const auto station = m_stations.find(record[kStation]);
    if (station == m_stations.end())
        return Refused(kNoAnswer);
    const auto elements = station->second.elements.find(command);
    // Stands in when the station has no elements for the command. Being const like the map found,
    // it lets the choice below bind by reference without a copy.
    const std::map<std::uint16_t, std::uint32_t> none;
    const std::size_t first = *GetLe<std::uint16_t>(record, kElement);
    SimReply reply{kAnswered, {command, static_cast<std::uint8_t>(count)}};
    const Bytes data = DataOf(command, elements != station->second.elements.end() ? elements->second : none, first, count);
    reply.payload.insert(reply.payload.end(), data.begin(), data.end());
    // The command and count bytes are part of the limit: 63 registers make 2 + 252 = 254 bytes and
    // pass, 64 make 258 and are refused.
    if (reply.payload.size() > kMaxAnswer)
        return Refused(kInvalidInstruction);
    return reply;
}

} // namespace sim

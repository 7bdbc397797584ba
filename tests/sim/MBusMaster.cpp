#include "MBusMaster.h"

#include "MBusLine.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::size_t kPrimaryRecord = 5;
constexpr std::size_t kSecondaryRecord = 12;
constexpr std::size_t kSelectionOffset = 4;
constexpr std::size_t kSelectionLength = 8;
constexpr std::size_t kBaudOffset = 0; // the baud rate / 300
constexpr long kBaudStep = 300;
constexpr std::uint8_t kSecondaryFlags = 3;
constexpr std::uint8_t kAddressSelected = 0xFD;
constexpr std::uint8_t kSndUd = 0x53;
constexpr std::uint8_t kCiSelect = 0x52;
constexpr std::uint8_t kAck = 0xE5;
// The telegram send: baud, port, two unused bytes, then C, A, CI and the user data.
constexpr std::size_t kTelegramC = 4;
constexpr std::size_t kTelegramA = 5;
constexpr std::size_t kTelegramCi = 6;
constexpr std::size_t kTelegramData = 7;
// A long frame's length byte counts C, A, CI and the user data.
constexpr std::size_t kMaxUserData = 252;

SimReply Refused(std::int16_t code) {
    return SimReply{static_cast<std::uint16_t>(code), {}};
}

} // namespace

MBusMaster::MBusMaster(const std::map<std::uint8_t, std::string>& lines) : m_lines(lines) {}

std::string MBusMaster::LineOf(std::uint8_t port) const {
    const auto found = m_lines.find(port);
    return found != m_lines.end() ? found->second : std::string();
}

// Flags: bits 0-1 are 3 for a secondary read, bits 2-3 the port; the older letter form (53h, 50h)
// reads the same way with port 0.
SimReply MBusMaster::Read(const Bytes& record) const {
    if (record.size() != kPrimaryRecord && record.size() != kSecondaryRecord)
        return Refused(kInvalidInstruction);
    const bool secondary = (record[1] & kSecondaryFlags) == kSecondaryFlags;
    if (secondary && record.size() != kSecondaryRecord)
        return Refused(kInvalidInstruction);
    MBusLine line(LineOf(static_cast<std::uint8_t>((record[1] >> 2) & 3)));
    if (!line.Open(record[kBaudOffset] * kBaudStep))
        return Refused(kInvalidInstruction);
    const std::uint8_t page = record[3];
    std::uint8_t address = record[4];
    if (secondary) {
        const Bytes selection(record.begin() + kSelectionOffset, record.begin() + kSelectionOffset + kSelectionLength);
        const std::optional<Bytes> ack =
            line.Exchange(MBusLine::LongTelegram(kSndUd, kAddressSelected, kCiSelect, selection));
        if (!ack || *ack != Bytes{kAck})
            return Refused(kSelectedNoAnswer);
        address = kAddressSelected;
    }
    const std::optional<Bytes> answer = line.Exchange(MBusLine::ShortTelegram(page, address));
    if (!answer)
        return Refused(secondary ? kSelectedNoAnswer : kNoAnswer);
    return SimReply{kAnswered, *answer};
}

SimReply MBusMaster::SendTelegram(const Bytes& record) const {
    if (record.empty())
        return Refused(kInvalidInstruction);
    if (record.size() <= kTelegramC || record[kTelegramC] == 0)
        return Refused(kNoAnswer); // no telegram to send, so nothing answers
    MBusLine line(LineOf(record.size() > 1 ? record[1] : 0));
    if (!line.Open(record[kBaudOffset] * kBaudStep))
        return Refused(kInvalidInstruction);
    const std::uint8_t c = record[kTelegramC];
    const std::uint8_t a = record.size() > kTelegramA ? record[kTelegramA] : 0;
    const std::uint8_t ci = record.size() > kTelegramCi ? record[kTelegramCi] : 0;
    const Bytes userData(record.begin() + static_cast<long>(std::min(record.size(), kTelegramData)), record.end());
    if (userData.size() > kMaxUserData)
        return Refused(kInvalidInstruction);
    const std::optional<Bytes> answer =
        line.Exchange(ci == 0 ? MBusLine::ShortTelegram(c, a) : MBusLine::LongTelegram(c, a, ci, userData));
    return answer ? SimReply{kAnswered, *answer} : Refused(kNoAnswer);
}

} // namespace sim

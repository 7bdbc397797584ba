#include "ModbusMaster.h"

#include <cstdio>
#include <modbus.h>

namespace sim {

namespace {

// Both requests start with the bus address of the device (two bytes, low first).
constexpr std::size_t kAddressBytes = 2;

// The Modbus TCP record.
constexpr std::size_t kTcpHeader = 21;
constexpr std::uint8_t kTcpVersion = 1;
constexpr std::size_t kTcpIp = 1;
constexpr std::size_t kTcpPort = 5;
constexpr std::size_t kTcpUnit = 8;
constexpr std::size_t kTcpFunction = 9;
constexpr std::size_t kTcpIndex = 10;
constexpr std::size_t kTcpWords = 12;
constexpr std::size_t kTcpCount = 20;

// The Modbus RTU record.
constexpr std::size_t kRtuHeader = 11;
constexpr std::size_t kRtuBaud = 0;
constexpr std::size_t kRtuFlags = 1;
constexpr std::size_t kRtuAddress = 2;
constexpr std::size_t kRtuFunction = 3;
constexpr std::size_t kRtuIndex = 4;
constexpr std::size_t kRtuWords = 6;
constexpr std::size_t kRtuCount = 10;
constexpr int kBaudStep = 300;
constexpr int kDataBits = 8;
constexpr std::size_t kRtuCheckSum = 2;

// The read functions the master runs: coils, discrete inputs, holding and input registers.
constexpr std::uint8_t kFirstReadFunction = 1;
constexpr std::uint8_t kLastReadFunction = 4;
constexpr std::uint8_t kMaxDescriptors = 40;

SimReply Refused(std::int16_t code) {
    return SimReply{static_cast<std::uint16_t>(code), {}};
}

std::uint16_t BigEndian(const Bytes& record, std::size_t offset) {
    return static_cast<std::uint16_t>(record[offset] << 8 | record[offset + 1]);
}

// The record behind the address bytes, or nothing when it is shorter than its fixed part.
std::optional<Bytes> RecordOf(const Bytes& request, std::size_t header) {
    if (request.size() < kAddressBytes + header)
        return std::nullopt;
    return Bytes(request.begin() + kAddressBytes, request.end());
}

// The value descriptors that follow the count byte at `countOffset`.
std::optional<Bytes> DescriptorsOf(const Bytes& record, std::size_t countOffset) {
    const std::size_t count = record[countOffset];
    if (count > kMaxDescriptors || record.size() < countOffset + 1 + count)
        return std::nullopt;
    return Bytes(record.begin() + static_cast<long>(countOffset + 1),
                 record.begin() + static_cast<long>(countOffset + 1 + count));
}

bool IsRead(std::uint8_t function) {
    return function >= kFirstReadFunction && function <= kLastReadFunction;
}

// Parity codes 0 to 3 of the record: none, even, odd, none with two stop bits.
bool LineSettings(std::uint8_t code, char& parity, int& stopBits) {
    static constexpr char kParities[] = {'N', 'E', 'O', 'N'};
    if (code >= sizeof kParities)
        return false;
    parity = kParities[code];
    stopBits = code == 3 ? 2 : 1;
    return true;
}

// Connects, asks and closes; a client that cannot connect gets the no-answer code. An RTU client
// takes only answers from the unit it is set to.
SimReply AskOnce(modbus_t* client, const ModbusQuery& query) {
    if (client == nullptr)
        return Refused(ModbusMaster::kInvalidInstruction);
    SimReply reply = Refused(ModbusMaster::kNoAnswer);
    if (modbus_set_slave(client, query.unit) == 0 && modbus_connect(client) == 0) {
        reply = ModbusMaster::AskSlave(client, query);
        modbus_close(client);
    }
    modbus_free(client);
    return reply;
}

} // namespace

ModbusMaster::ModbusMaster(const std::map<std::uint8_t, std::string>& lines) : m_lines(lines) {}

std::string ModbusMaster::LineOf(std::uint8_t layer) const {
    const auto found = m_lines.find(layer);
    return found != m_lines.end() ? found->second : std::string();
}

SimReply ModbusMaster::AskSlave(_modbus* client, const ModbusQuery& query) {
    const std::uint8_t request[] = {query.unit,
                                    query.function,
                                    static_cast<std::uint8_t>(query.first >> 8),
                                    static_cast<std::uint8_t>(query.first),
                                    static_cast<std::uint8_t>(query.count >> 8),
                                    static_cast<std::uint8_t>(query.count)};
    if (modbus_send_raw_request(client, request, sizeof request) <= 0)
        return Refused(kNoAnswer);
    std::uint8_t answer[MODBUS_MAX_ADU_LENGTH];
    int length = modbus_receive_confirmation(client, answer);
    // The confirmation holds the whole frame: the slave's answer starts at its address, the last
    // byte of the header, and an RTU frame ends in its check sum.
    const int header = modbus_get_header_length(client) - 1;
    if (header == 0)
        length -= static_cast<int>(kRtuCheckSum);
    if (length <= header)
        return Refused(kNoAnswer);
    SimReply reply{kAnswered, {static_cast<std::uint8_t>(query.descriptors.size())}};
    reply.payload.insert(reply.payload.end(), query.descriptors.begin(), query.descriptors.end());
    reply.payload.insert(reply.payload.end(), answer + header, answer + length);
    return reply;
}

SimReply ModbusMaster::ReadTcp(const Bytes& request) const {
    const std::optional<Bytes> record = RecordOf(request, kTcpHeader);
    if (!record || (*record)[0] != kTcpVersion)
        return Refused(kInvalidInstruction);
    std::optional<Bytes> descriptors = DescriptorsOf(*record, kTcpCount);
    if (!descriptors || !IsRead((*record)[kTcpFunction]))
        return Refused(kInvalidInstruction);
    // The address is a little-endian number whose most significant byte is the first octet.
    char ip[16];
    std::snprintf(ip, sizeof ip, "%u.%u.%u.%u", (*record)[kTcpIp + 3], (*record)[kTcpIp + 2], (*record)[kTcpIp + 1],
                  (*record)[kTcpIp]);
    const int port = (*record)[kTcpPort] | (*record)[kTcpPort + 1] << 8;
    const ModbusQuery query{(*record)[kTcpUnit], (*record)[kTcpFunction], BigEndian(*record, kTcpIndex),
                            BigEndian(*record, kTcpWords), std::move(*descriptors)};
    return AskOnce(modbus_new_tcp(ip, port), query);
}

SimReply ModbusMaster::ReadRtu(const Bytes& request) const {
    const std::optional<Bytes> record = RecordOf(request, kRtuHeader);
    if (!record)
        return Refused(kInvalidInstruction);
    std::optional<Bytes> descriptors = DescriptorsOf(*record, kRtuCount);
    char parity = 'N';
    int stopBits = 1;
    const std::uint8_t flags = (*record)[kRtuFlags];
    if (!descriptors || !IsRead((*record)[kRtuFunction]) || !LineSettings(flags & 0x0F, parity, stopBits))
        return Refused(kInvalidInstruction);
    const std::string line = LineOf(static_cast<std::uint8_t>((flags >> 4) & 3));
    if (line.empty())
        return Refused(kNoAnswer); // nothing is connected to that interface
    const ModbusQuery query{(*record)[kRtuAddress], (*record)[kRtuFunction], BigEndian(*record, kRtuIndex),
                            (*record)[kRtuWords], std::move(*descriptors)};
    return AskOnce(modbus_new_rtu(line.c_str(), (*record)[kRtuBaud] * kBaudStep, parity, kDataBits, stopBits), query);
}

} // namespace sim

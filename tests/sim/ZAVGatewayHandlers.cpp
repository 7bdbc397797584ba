/*
 * Plays the gateway's side of its commands on one shared ZAVGateway, which the installer creates,
 * binds to the command codes and returns. Table blocks are written to a separate buffer, and the
 * activation word moves its leading records into the table that reads are served from. The data
 * state, the settings and the results of conversion and update are plain fields that a test can
 * set beforehand under the lock. The handlers run under that same lock.
 */
#include "ZAVGatewayHandlers.h"

#include "LittleEndian.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::uint16_t kReadTable = 30977;
constexpr std::uint16_t kWriteTable = 30978;
constexpr std::uint16_t kDataState = 30979;
constexpr std::uint16_t kDataStateParts = 30981;
constexpr std::uint16_t kGetSettings = 543;
constexpr std::uint16_t kSetSettings = 443;
constexpr std::uint16_t kConvertTable = 56;
constexpr std::uint16_t kUpdateData = 30980;
constexpr std::uint16_t kRefused = 0;
constexpr std::uint16_t kLastPart = 2;
constexpr std::size_t kBlocks = 32;
constexpr std::size_t kSettingsSize = 8;
constexpr std::uint8_t kAutoScanFlag = 2;
constexpr std::uint8_t kSecondaryAddressing = 3;
constexpr std::uint8_t kSecondaryAddressLength = 8;
constexpr std::uint8_t kBaud2400 = 8;

// Puts the tens digit in the high half and the ones digit in the low half: 78 becomes 0x78.
std::uint8_t Bcd(std::uint32_t twoDigits) {
    return static_cast<std::uint8_t>((twoDigits / 10 % 10) << 4 | twoDigits % 10);
}

// The three letters of EN 13757-3 in five bits each.
std::uint16_t ManufacturerCode(const std::string& letters) {
    // 'A' counts as 1, so "ABC" gives 1 << 10 | 2 << 5 | 3 = 0x0443. Missing letters count as 'A'
    // and those after the third are ignored. Capitals are expected, as a lower-case letter exceeds
    // five bits and would run into its neighbour.
    std::uint16_t code = 0;
    for (std::size_t i = 0; i < 3; ++i)
        code = static_cast<std::uint16_t>(code << 5 | ((i < letters.size() ? letters[i] : 'A') - 64));
    return code;
}

std::optional<SimReply> ReadBlock(const SimFrame& request, ZAVGateway& gateway) {
    const std::optional<std::uint16_t> block = GetLe<std::uint16_t>(request.payload, 0);
    if (!block || request.payload.size() != 2 || *block >= kBlocks)
        return SimReply{kRefused, {}};
    // The reply is a full block even where the table ends earlier. With 40 records (640 bytes),
    // block 1 carries 128 bytes of records and then zeros, and block 2 is all zeros with code 1.
    // The zeros read as a record without a device number, which marks the end.
    Bytes reply(kZAVBlockSize, 0);
    const std::size_t start = *block * kZAVBlockSize;
    // Without this check the subtraction below would wrap around for a block behind the table's
    // end.
    if (start < gateway.table.size())
        std::copy_n(gateway.table.begin() + static_cast<std::ptrdiff_t>(start),
                    std::min(kZAVBlockSize, gateway.table.size() - start), reply.begin());
    return SimReply{1, reply};
}

// The records written take effect on activation up to the first one without a device number.
void Activate(ZAVGateway& gateway) {
    // Device numbers 5, 6, 0, 8 keep two records, or 32 bytes; the one with number 8 is lost. An
    // activation with nothing written leaves an empty table.
    const std::size_t used = ZAVDeviceIds(gateway.written).size();
    gateway.table.assign(gateway.written.begin(),
                         gateway.written.begin() + static_cast<std::ptrdiff_t>(used * kZAVRecordSize));
    // Starts the next write from nothing: later blocks are not merged with the table now in use.
    gateway.written.clear();
    ++gateway.activations;
}

std::optional<SimReply> WriteBlock(const SimFrame& request, ZAVGateway& gateway) {
    const Bytes& payload = request.payload;
    const std::optional<std::uint16_t> word = GetLe<std::uint16_t>(payload, 0);
    // The length is part of the test: the activation word is sent alone, while a block number is
    // followed by 512 bytes.
    if (payload.size() == 2 && word == kZAVActivationWord) {
        Activate(gateway);
        return SimReply{1, {}};
    }
    if (!word || payload.size() != 2 + kZAVBlockSize || *word >= kBlocks)
        return SimReply{kRefused, {}};
    // Blocks may come in any order, and a gap is filled with zeros. If only block 1 is written,
    // block 0 stays zero, so activation finds no device number at the start and the table ends up
    // empty.
    const std::size_t start = *word * kZAVBlockSize;
    if (gateway.written.size() < start + kZAVBlockSize)
        gateway.written.resize(start + kZAVBlockSize, 0);
    std::copy(payload.begin() + 2, payload.end(), gateway.written.begin() + static_cast<std::ptrdiff_t>(start));
    ++gateway.blocksWritten;
    return SimReply{1, {}};
}

// Stops at the end of the data state; a start behind it gives no words.
Bytes StateWords(const ZAVGateway& gateway, std::size_t first, std::size_t count) {
    Bytes words;
    for (std::size_t i = first; i < std::min(gateway.dataState.size(), first + count); ++i)
        PutLe<std::uint32_t>(words, gateway.dataState[i]);
    return words;
}

std::optional<SimReply> DataState(const SimFrame&, ZAVGateway& gateway) {
    return SimReply{1, StateWords(gateway, 0, gateway.dataState.size())};
}

// Each part starts at the count of values the gateway's peer holds; the last part says so.
std::optional<SimReply> DataStatePart(const SimFrame& request, ZAVGateway& gateway) {
    const std::optional<std::uint16_t> received = GetLe<std::uint16_t>(request.payload, 0);
    if (!received || request.payload.size() != 2)
        return SimReply{kRefused, {}};
    // With 70 values and 32 a part, requests at 0 and 32 get code 1, and the one at 64 gets the
    // last 6 values with code 2. With exactly 64 values the part at 32 is already the last, so no
    // empty part follows.
    const bool last = *received + gateway.valuesPerPart >= gateway.dataState.size();
    // The typed 1 keeps the conditional a 16-bit value; a plain 1 would make it an int, which the
    // braces reject as narrowing.
    return SimReply{last ? kLastPart : std::uint16_t{1}, StateWords(gateway, *received, gateway.valuesPerPart)};
}

std::optional<SimReply> GetSettings(const SimFrame&, ZAVGateway& gateway) {
    Bytes reply;
    // A cycle of 720 minutes goes out as D0 02, followed by the scan flag and five zero bytes.
    PutLe<std::uint16_t>(reply, gateway.cycle);
    reply.push_back(gateway.autoScan ? kAutoScanFlag : 0);
    reply.resize(kSettingsSize, 0);
    return SimReply{1, reply};
}

std::optional<SimReply> SetSettings(const SimFrame& request, ZAVGateway& gateway) {
    const std::optional<std::uint16_t> cycle = GetLe<std::uint16_t>(request.payload, 0);
    // The size check must come before the read of byte 2 below. A refused request changes neither
    // setting.
    if (gateway.refuseSettings || !cycle || request.payload.size() != kSettingsSize)
        return SimReply{kRefused, {}};
    gateway.cycle = *cycle;
    // Compares the whole byte, so any value other than 2 turns automatic scanning off. The bytes
    // after it are not kept.
    gateway.autoScan = request.payload[2] == kAutoScanFlag;
    return SimReply{1, {}};
}

// The conversion and the data update answer with their result as the reply's code.
std::optional<SimReply> ConvertTable(const SimFrame&, ZAVGateway& gateway) {
    // Counted whatever the result is. A negative result travels as its 16-bit pattern, so -1
    // arrives as code 65535.
    ++gateway.conversions;
    return SimReply{static_cast<std::uint16_t>(gateway.conversionResult), {}};
}

// Only counts the call and answers; the data state stays as the test set it.
std::optional<SimReply> UpdateData(const SimFrame&, ZAVGateway& gateway) {
    ++gateway.updates;
    return SimReply{static_cast<std::uint16_t>(gateway.updateResult), {}};
}

} // namespace

Bytes ZAVSecondaryRecord(std::uint16_t id, std::uint32_t identification, const std::string& manufacturer,
                         std::uint8_t version, std::uint8_t medium, std::uint8_t page, std::uint8_t port) {
    Bytes record;
    PutLe<std::uint16_t>(record, id);
    PutLe<std::uint16_t>(record, 0);
    record.push_back(kBaud2400);
    // The port sits above the two addressing bits: port 1 gives 3 | 1 << 2 = 7.
    record.push_back(static_cast<std::uint8_t>(kSecondaryAddressing | port << 2));
    record.push_back(kSecondaryAddressLength);
    record.push_back(page);
    // Writes the lowest pair of digits first: 12345678 becomes 78 56 34 12.
    for (std::uint32_t rest = identification, i = 0; i < 4; ++i, rest /= 100)
        record.push_back(Bcd(rest % 100));
    PutLe<std::uint16_t>(record, ManufacturerCode(manufacturer));
    record.push_back(version);
    record.push_back(medium);
    return record;
}

// A remainder shorter than a record is ignored, and the loop condition guarantees that the number
// can be read. Activate also uses the count to decide how much to keep.
std::vector<std::uint16_t> ZAVDeviceIds(const Bytes& table) {
    std::vector<std::uint16_t> ids;
    for (std::size_t offset = 0; offset + kZAVRecordSize <= table.size(); offset += kZAVRecordSize) {
        const std::uint16_t id = *GetLe<std::uint16_t>(table, offset);
        if (id == 0)
            break;
        ids.push_back(id);
    }
    return ids;
}

std::shared_ptr<ZAVGateway> InstallZAVGatewayHandlers(DeviceSimulator& device) {
    auto gateway = std::make_shared<ZAVGateway>();
    using GatewayHandler = std::optional<SimReply> (*)(const SimFrame&, ZAVGateway&);
    const std::pair<std::uint16_t, GatewayHandler> handlers[] = {
        {kReadTable, ReadBlock},          {kWriteTable, WriteBlock},   {kDataState, DataState},
        {kDataStateParts, DataStatePart}, {kGetSettings, GetSettings}, {kSetSettings, SetSettings},
        {kConvertTable, ConvertTable},    {kUpdateData, UpdateData},
    };
    // The shared pointer in each lambda keeps the gateway alive for as long as a handler is
    // installed.
    for (const auto& [code, handler] : handlers)
        device.SetHandler(code, [gateway, handler = handler](const SimFrame& request, DeviceState&) {
            std::lock_guard guard(gateway->lock);
            return handler(request, *gateway);
        });
    return gateway;
}

} // namespace sim

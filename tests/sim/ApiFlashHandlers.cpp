#include "ApiFlashHandlers.h"

#include "LittleEndian.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::uint16_t kReadBlocks = 11;
constexpr std::uint16_t kEraseFlash = 12;
constexpr std::uint16_t kDebugMessages = 114;
constexpr std::uint32_t kFirstNumberedBlock = 80;
constexpr std::uint16_t kExternalSync = static_cast<std::uint16_t>(-3);
constexpr std::uint16_t kNoAnswer = static_cast<std::uint16_t>(-1);
// The device's room for a boot program.
constexpr std::uint32_t kBootProgramRoom = 1024 * 1024;

// A read command and the write command whose record it answers with.
struct ReadBack {
    std::uint16_t read;
    std::uint16_t write;
};
constexpr ReadBack kReadBacks[] = {
    {515, 415}, // time servers
    {135, 136}, // data block size
    {124, 123}, // e-mail settings, short form
    {545, 445}, // e-mail settings, long form
    {516, 416}, // phone numbers
    {517, 417}, // IP message targets
    {511, 411}, // GPRS settings or number list
};
// Commands that only store their payload.
constexpr std::uint16_t kStores[] = {257, 415, 136, 123, 445, 416, 417, 411};
// Commands that only answer success.
constexpr std::uint16_t kPlainSuccess[] = {113, 115, 343};
// Commands answered with the record kept under their own code, or refused without one.
constexpr std::uint16_t kRecordAnswers[] = {104, 150, 151, 337, 2200};

// The request names the server, then its one protocol character.
std::optional<SimReply> TestSntpServer(const SimFrame& request, DeviceState& state) {
    if (state.sntpAnswers.empty()) {
        const auto found = state.records.find(kSntpAnswerRecord);
        return found != state.records.end() ? SimReply{1, found->second} : SimReply{kNoAnswer, {}};
    }
    const Bytes& payload = request.payload;
    const std::string server(payload.begin(), payload.empty() ? payload.end() : payload.end() - 1);
    const auto found = state.sntpAnswers.find(server);
    return found != state.sntpAnswers.end() ? SimReply{1, found->second} : SimReply{kNoAnswer, {}};
}

std::optional<SimReply> ReadTime(const SimFrame&, DeviceState& state) {
    const auto found = state.records.find(kDeviceClockRecord);
    return SimReply{1, found != state.records.end() ? found->second : Bytes(4, 0)};
}

// A new time is taken unless the device keeps its time from an outside source.
std::optional<SimReply> SetTime(const SimFrame& request, DeviceState& state) {
    if (state.records.count(kExternalSyncRecord) != 0)
        return SimReply{kExternalSync, {}};
    state.records[request.code] = request.payload;
    state.records[kDeviceClockRecord] = request.payload;
    return SimReply{1, {}};
}

std::optional<SimReply> TimeValid(const SimFrame&, DeviceState& state) {
    const auto found = state.records.find(kTimeValidRecord);
    return SimReply{
        found != state.records.end() ? GetLe<std::uint16_t>(found->second, 0).value_or(0) : std::uint16_t{1}, {}};
}

// Whole blocks from the requested one on; the continuation names the block after them, and
// code 2 says that this is the block the device writes now.
SimReply ReadBlocks(const SimFrame& request, FlashRing& ring) {
    std::lock_guard guard(ring.lock);
    // A short request reads as the first block.
    const std::uint32_t start = GetLe<std::uint32_t>(request.payload, 0).value_or(0);
    const std::uint32_t number = GetLe<std::uint32_t>(request.payload, 5).value_or(0);
    std::size_t index = ring.blocks.size();
    if (number < kFirstNumberedBlock) {
        const auto first = std::lower_bound(ring.times.begin(), ring.times.end(), start);
        index = static_cast<std::size_t>(first - ring.times.begin());
    } else if (number >= ring.firstNumber) {
        index = std::min<std::size_t>(number - ring.firstNumber, ring.blocks.size());
    }
    SimReply reply{0, {}};
    if (index >= ring.blocks.size()) {
        PutLe<std::uint32_t>(reply.payload, 0);
        return reply;
    }
    const std::size_t end = std::min(ring.blocks.size(), index + ring.blocksPerReply);
    PutLe<std::uint32_t>(reply.payload, ring.firstNumber + static_cast<std::uint32_t>(end));
    for (std::size_t i = index; i < end; ++i)
        reply.payload.insert(reply.payload.end(), ring.blocks[i].begin(), ring.blocks[i].end());
    reply.code = end == ring.blocks.size() ? 2 : 1;
    return reply;
}

// The loader acknowledges each image packet with the count of bytes it holds and the packet's
// CRC-16 as it computed it.
std::optional<SimReply> FirmwarePacket(const SimFrame& request, DeviceState& state) {
    Bytes& image = state.records[kFirmwareImageRecord];
    image.insert(image.end(), request.payload.begin(), request.payload.end());
    SimReply reply;
    PutLe<std::uint32_t>(reply.payload, static_cast<std::uint32_t>(image.size()));
    PutLe<std::uint16_t>(reply.payload, SimCrc16(request.payload));
    return reply;
}

// A boot packet: position, total size, CRC-16 of the data, the data; placed where it says.
std::optional<SimReply> BootPacket(const SimFrame& request, DeviceState& state) {
    constexpr std::size_t kHeader = 10;
    if (request.payload.size() < kHeader)
        return SimReply{kNoAnswer, {}};
    const std::uint32_t position = *GetLe<std::uint32_t>(request.payload, 0);
    const std::uint32_t total = *GetLe<std::uint32_t>(request.payload, 4);
    const Bytes data(request.payload.begin() + kHeader, request.payload.end());
    // A boot program larger than the device's room for it is refused, not allocated.
    if (*GetLe<std::uint16_t>(request.payload, 8) != SimCrc16(data) || position + data.size() > total ||
        total > kBootProgramRoom)
        return SimReply{kNoAnswer, {}};
    Bytes& boot = state.records[kBootProgramRecord];
    boot.resize(total);
    std::copy(data.begin(), data.end(), boot.begin() + position);
    // With the last packet the device starts flashing and answers no more.
    if (position + data.size() == total)
        return std::nullopt;
    return SimReply{};
}

} // namespace

void InstallApiFlashHandlers(DeviceSimulator& device, const std::shared_ptr<FlashRing>& ring) {
    device.SetHandler(kDeviceClockRecord, &ReadTime);
    device.SetHandler(kSntpAnswerRecord, &TestSntpServer);
    device.SetHandler(117, &SetTime);
    device.SetHandler(258, &SetTime);
    device.SetHandler(kTimeValidRecord, &TimeValid);
    device.SetHandler(701, &FirmwarePacket);
    device.SetHandler(703, &BootPacket);
    // The bridge start is taken without an answer: the device bridges from then on.
    device.SetHandler(334, [](const SimFrame&, DeviceState&) -> std::optional<SimReply> { return std::nullopt; });
    device.SetHandler(kReadBlocks, [ring](const SimFrame& request, DeviceState&) -> std::optional<SimReply> {
        return ReadBlocks(request, *ring);
    });
    device.SetHandler(kEraseFlash, [ring](const SimFrame&, DeviceState&) -> std::optional<SimReply> {
        std::lock_guard guard(ring->lock);
        ring->blocks.clear();
        ring->times.clear();
        return SimReply{};
    });
    device.SetHandler(kDebugMessages, [ring](const SimFrame&, DeviceState&) -> std::optional<SimReply> {
        std::lock_guard guard(ring->lock);
        SimReply reply{1, {}};
        if (!ring->debugBatches.empty()) {
            reply.payload = std::move(ring->debugBatches.front());
            ring->debugBatches.pop_front();
        }
        return reply;
    });
    for (std::uint16_t code : {std::uint16_t{13}, std::uint16_t{14}})
        device.SetHandler(code, [ring](const SimFrame&, DeviceState&) -> std::optional<SimReply> {
            std::lock_guard guard(ring->lock);
            return SimReply{1, ring->ringReply};
        });
    for (std::uint16_t code : kStores)
        device.SetHandler(code, [](const SimFrame& request, DeviceState& state) -> std::optional<SimReply> {
            state.records[request.code] = request.payload;
            return SimReply{};
        });
    for (std::uint16_t code : kPlainSuccess)
        device.SetHandler(code, [](const SimFrame&, DeviceState&) -> std::optional<SimReply> { return SimReply{}; });
    for (std::uint16_t code : kRecordAnswers)
        device.SetHandler(code, [](const SimFrame& request, DeviceState& state) -> std::optional<SimReply> {
            const auto found = state.records.find(request.code);
            if (found == state.records.end())
                return SimReply{kNoAnswer, {}};
            return SimReply{1, found->second};
        });
    for (const ReadBack& entry : kReadBacks)
        device.SetHandler(entry.read, [entry](const SimFrame&, DeviceState& state) -> std::optional<SimReply> {
            for (std::uint16_t code : {entry.read, entry.write}) {
                const auto found = state.records.find(code);
                if (found != state.records.end())
                    return SimReply{1, found->second};
            }
            return SimReply{0, {}};
        });
}

} // namespace sim

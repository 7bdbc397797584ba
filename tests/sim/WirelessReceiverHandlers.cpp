/*
 * Answers the receiver commands from one shared WirelessReceiver, which the installer creates,
 * ties into a lambda for each command code and returns to the caller. A request takes the
 * receiver's lock, passes the check for refused codes and then reaches its handler. The known
 * table changes in two stages: blocks gather in `incoming`, and the closing marker copies them to
 * `known`, so a reader never meets a half-sent table. The record functions at the end translate
 * between a KnownDevice or a heard device and the byte layouts that the handlers pass on unparsed.
 */
#include "WirelessReceiverHandlers.h"

#include "LittleEndian.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::uint16_t kGetPortTable = 72;
constexpr std::uint16_t kSetPortTable = 73;
constexpr std::uint16_t kGetHeard = 74;
constexpr std::uint16_t kReadKnown = 75;
constexpr std::uint16_t kSendKnown = 76;
constexpr std::uint16_t kResetKnown = 77;
constexpr std::uint16_t kRefused = 0;
constexpr std::uint16_t kNoBlock = 0;
// The reader asks for block 2 first and then for the one after each block it got.
constexpr std::uint16_t kFirstBlock = 2;
constexpr std::uint8_t kTransferStart = 0x81;
constexpr std::uint8_t kTransferEnd = 0x80;
constexpr std::size_t kAddressSize = 20;
constexpr std::size_t kNameSize = 17;
constexpr std::size_t kKeySize = 16;

// Writes exactly `size` bytes, so the fields behind it keep their offsets: longer text is cut,
// shorter text is padded with zeros. Text that fills the field has no closing zero, which is why
// TextAt also stops at the field's size.
void PutText(Bytes& bytes, const std::string& text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

void PutField(Bytes& bytes, const Bytes& field, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(i < field.size() ? field[i] : 0);
}

// Ends at the first zero, the end of the field or the end of the bytes, whichever comes first.
std::string TextAt(const Bytes& bytes, std::size_t offset, std::size_t size) {
    std::string text;
    for (std::size_t i = offset; i < offset + size && i < bytes.size() && bytes[i] != 0; ++i)
        text.push_back(static_cast<char>(bytes[i]));
    return text;
}

// A value that GetLe cannot supply reads as zero instead of failing.
template <class T> T At(const Bytes& bytes, std::size_t offset) {
    return GetLe<T>(bytes, offset).value_or(T{});
}

SimReply Accepted(Bytes payload = {}) {
    return SimReply{1, std::move(payload)};
}

std::optional<SimReply> GetPortTable(const SimFrame&, WirelessReceiver& receiver) {
    return Accepted(receiver.portTable);
}

// A table of the wrong size is refused before anything is stored, so the previous one stays in
// place.
std::optional<SimReply> SetPortTable(const SimFrame& request, WirelessReceiver& receiver) {
    if (request.payload.size() != kPortTableSize)
        return SimReply{kRefused, {}};
    receiver.portTable = request.payload;
    return Accepted();
}

std::optional<SimReply> GetHeard(const SimFrame& request, WirelessReceiver& receiver) {
    if (request.payload.size() != 1)
        return SimReply{kRefused, {}};
    // A position past the last device is no refusal: it gets code 1 with an empty payload, which
    // tells the reader that the list has ended.
    const std::size_t position = request.payload[0];
    return Accepted(position < receiver.heard.size() ? receiver.heard[position] : Bytes{});
}

// Block b holds the records from (b - 2) * recordsPerBlock on; past the last, code 0 and nothing.
std::optional<SimReply> ReadKnown(const SimFrame& request, WirelessReceiver& receiver) {
    const std::optional<std::uint16_t> block = GetLe<std::uint16_t>(request.payload, 0);
    if (!block || request.payload.size() != 2 || *block < kFirstBlock)
        return SimReply{kNoBlock, {}};
    // With 4 records a block and 6 known devices, block 2 starts at record 0, block 3 at record 4
    // and carries two, and block 4 would start at 8 and gets code 0. The check for numbers below 2
    // keeps this subtraction from going negative.
    const std::size_t first = (*block - kFirstBlock) * receiver.recordsPerBlock;
    if (first >= receiver.known.size())
        return SimReply{kNoBlock, {}};
    Bytes records;
    for (std::size_t i = first; i < std::min(receiver.known.size(), first + receiver.recordsPerBlock); ++i)
        records.insert(records.end(), receiver.known[i].begin(), receiver.known[i].end());
    // The code repeats the block number instead of the usual 1, so the reader can tell a block
    // from the end of the table.
    return SimReply{*block, records};
}

// Tells its three kinds of message apart by content. The markers are single bytes and a record
// block is a multiple of 92 bytes, so neither can be taken for the other.
std::optional<SimReply> SendKnown(const SimFrame& request, WirelessReceiver& receiver) {
    const Bytes& payload = request.payload;
    // An opening marker during an open transfer starts over: the records gathered so far and a
    // spoiled state are both dropped.
    if (payload == Bytes{kTransferStart}) {
        receiver.incoming.clear();
        receiver.transferOpen = true;
        receiver.transferSpoiled = false;
        return Accepted();
    }
    // A closing marker without an open transfer falls through to the record check, fails it
    // because one byte is no whole record, and is refused.
    if (payload == Bytes{kTransferEnd} && receiver.transferOpen) {
        receiver.transferOpen = false;
        if (receiver.transferSpoiled)
            return SimReply{kRefused, {}};
        // Replaces the whole table, with no merging. An opening marker followed directly by a
        // closing one therefore empties it and still counts as a write.
        receiver.known = receiver.incoming;
        ++receiver.knownTableWrites;
        return Accepted();
    }
    const bool records = !payload.empty() && payload.size() % kKnownRecordSize == 0;
    // One bad block spoils the transfer until the next opening marker. Good blocks after it are
    // still accepted, and the refusal of the whole comes with the closing marker.
    if (!records || !receiver.transferOpen || receiver.refusing.count(kSendKnown) != 0) {
        receiver.transferSpoiled = true;
        return SimReply{kRefused, {}};
    }
    // Splits the block into single records: 184 bytes give two, from offsets 0 and 92.
    for (std::size_t offset = 0; offset < payload.size(); offset += kKnownRecordSize)
        receiver.incoming.emplace_back(payload.begin() + static_cast<std::ptrdiff_t>(offset),
                                       payload.begin() + static_cast<std::ptrdiff_t>(offset + kKnownRecordSize));
    return Accepted();
}

// Leaves `incoming` and the transfer flags alone, so a transfer under way can still be closed and
// fill the table again.
std::optional<SimReply> ResetKnown(const SimFrame&, WirelessReceiver& receiver) {
    receiver.known.clear();
    return Accepted();
}

} // namespace

// The order of the calls is the layout, and KnownFromRecord reads the same fields by fixed offset:
// address at 12, name at 32, key at 49, status at 73, offsets at 74, factors at 82, event at 90,
// 92 bytes in all. A change here needs the same change there.
Bytes KnownRecord(const KnownDevice& device) {
    Bytes record;
    PutLe<std::uint16_t>(record, device.id);
    PutLe<std::uint16_t>(record, device.flashId);
    record.push_back(device.protocol);
    record.push_back(device.deviceType);
    PutLe<std::uint32_t>(record, device.lastReceived);
    PutLe<std::uint16_t>(record, device.sendCycle);
    PutField(record, device.address, kAddressSize);
    PutText(record, device.name, kNameSize);
    PutText(record, device.key, kKeySize);
    PutLe<std::uint16_t>(record, device.saveCycle);
    PutLe<std::uint16_t>(record, device.measureCycle);
    // These two zero words fill offsets 69 to 72, which KnownFromRecord skips.
    PutLe<std::uint16_t>(record, 0);
    PutLe<std::uint16_t>(record, 0);
    record.push_back(device.status);
    for (std::int16_t offset : device.offsets)
        PutLe<std::int16_t>(record, offset);
    for (std::int16_t factor : device.factors)
        PutLe<std::int16_t>(record, factor);
    PutLe<std::uint16_t>(record, device.eventId);
    return record;
}

// Expects a full record, since the address is copied by iterator without a length check. The
// address comes back with all 20 bytes, padding included, so a shorter one does not compare equal
// after a round trip.
KnownDevice KnownFromRecord(const Bytes& record) {
    KnownDevice device;
    device.id = At<std::uint16_t>(record, 0);
    device.flashId = At<std::uint16_t>(record, 2);
    device.protocol = At<std::uint8_t>(record, 4);
    device.deviceType = At<std::uint8_t>(record, 5);
    device.lastReceived = At<std::uint32_t>(record, 6);
    device.sendCycle = At<std::uint16_t>(record, 10);
    device.address.assign(record.begin() + 12, record.begin() + 12 + static_cast<std::ptrdiff_t>(kAddressSize));
    device.name = TextAt(record, 32, kNameSize);
    device.key = TextAt(record, 49, kKeySize);
    device.saveCycle = At<std::uint16_t>(record, 65);
    device.measureCycle = At<std::uint16_t>(record, 67);
    device.status = At<std::uint8_t>(record, 73);
    for (std::size_t i = 0; i < 4; ++i) {
        device.offsets[i] = At<std::int16_t>(record, 74 + 2 * i);
        device.factors[i] = At<std::int16_t>(record, 82 + 2 * i);
    }
    device.eventId = At<std::uint16_t>(record, 90);
    return device;
}

// Matches the known record up to the name, with zero where that one has the flash id, then ends
// with the status: 12 + 20 + 17 + 1 = 50 bytes, kHeardRecordSize.
Bytes HeardRecord(std::uint16_t id, std::uint8_t protocol, std::uint8_t deviceType, const Bytes& address,
                  const std::string& name, std::uint8_t status, std::uint16_t sendCycle, std::uint32_t lastReceived) {
    Bytes record;
    PutLe<std::uint16_t>(record, id);
    PutLe<std::uint16_t>(record, 0);
    record.push_back(protocol);
    record.push_back(deviceType);
    PutLe<std::uint32_t>(record, lastReceived);
    PutLe<std::uint16_t>(record, sendCycle);
    PutField(record, address, kAddressSize);
    PutText(record, name, kNameSize);
    record.push_back(status);
    return record;
}

std::shared_ptr<WirelessReceiver> InstallWirelessReceiverHandlers(DeviceSimulator& device) {
    auto receiver = std::make_shared<WirelessReceiver>();
    using ReceiverHandler = std::optional<SimReply> (*)(const SimFrame&, WirelessReceiver&);
    const std::pair<std::uint16_t, ReceiverHandler> handlers[] = {
        {kGetPortTable, GetPortTable}, {kSetPortTable, SetPortTable}, {kGetHeard, GetHeard},
        {kReadKnown, ReadKnown},       {kSendKnown, SendKnown},       {kResetKnown, ResetKnown},
    };
    // Each lambda holds a shared pointer, so the receiver lives as long as its handlers do. The
    // code and handler are copied by name because C++17 does not let a lambda capture structured
    // bindings directly.
    for (const auto& [code, handler] : handlers)
        device.SetHandler(code, [receiver, code = code, handler = handler](const SimFrame& request, DeviceState&) {
            // Held until the handler has returned, so a test that takes the same lock sees the
            // state before or after a request, not in between.
            std::lock_guard guard(receiver->lock);
            // The record blocks of 76 are refused inside its handler; its markers go on.
            if (code != kSendKnown && receiver->refusing.count(code) != 0)
                return std::optional<SimReply>(SimReply{kRefused, {}});
            return handler(request, *receiver);
        });
    return receiver;
}

} // namespace sim

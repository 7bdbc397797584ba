#include "ProgramHandlers.h"

#include "LittleEndian.h"

#include <algorithm>
#include <limits>

namespace sim {

namespace {

constexpr std::uint16_t kReloadFromFlash = 16;
constexpr std::uint16_t kSaveToFlash = 17;
constexpr std::uint16_t kWriteWhole = 18;
constexpr std::uint16_t kReadWhole = 19;
constexpr std::uint16_t kSizeAndVersion = 525;
constexpr std::uint16_t kEntryValue = 247;
constexpr std::uint16_t kWritePart = 1018;
constexpr std::uint16_t kReadPart = 1019;
constexpr std::uint16_t kNetworkVariables = 40;
constexpr std::uint16_t kWrcNetworkVariables = 41;

constexpr std::uint16_t kLastPart = 2;
constexpr std::uint16_t kEmptyTable = static_cast<std::uint16_t>(-3);
constexpr std::uint16_t kRefused = 0;

std::optional<SimReply> WriteWhole(const SimFrame& request, DeviceState& state) {
    state.records[kWorkingTableRecord] = request.payload;
    return SimReply{1, {}};
}

std::optional<SimReply> ReadWhole(const SimFrame&, DeviceState& state) {
    return SimReply{1, state.records[kWorkingTableRecord]};
}

// One part of a table read part by part: the request names how many bytes arrived so far. An
// empty request asks for the whole table, as older firmware does.
SimReply TablePart(const Bytes& table, const SimFrame& request) {
    if (request.payload.empty())
        return SimReply{1, table};
    if (table.empty())
        return SimReply{kEmptyTable, {}};
    const std::optional<std::uint16_t> from = GetLe<std::uint16_t>(request.payload, 0);
    if (request.payload.size() != 2 || !from || *from >= table.size())
        return SimReply{kRefused, {}};
    const std::size_t offset = *from;
    const std::size_t length = std::min(kTableReadPart, table.size() - offset);
    const Bytes part(table.begin() + offset, table.begin() + offset + length);
    return SimReply{offset + length == table.size() ? kLastPart : std::uint16_t{1}, part};
}

std::optional<SimReply> SizeAndVersion(const SimFrame&, DeviceState& state) {
    const auto given = state.records.find(kSizeVersionRecord);
    if (given != state.records.end())
        return SimReply{1, given->second};
    Bytes reply;
    PutLe<std::uint16_t>(reply, static_cast<std::uint16_t>(state.records[kWorkingTableRecord].size()));
    PutLe<std::uint16_t>(reply, 1);
    return SimReply{1, reply};
}

std::optional<SimReply> SaveToFlash(const SimFrame&, DeviceState& state) {
    state.records[kSavedTableRecord] = state.records[kWorkingTableRecord];
    return SimReply{1, {}};
}

std::optional<SimReply> ReloadFromFlash(const SimFrame&, DeviceState& state) {
    state.records[kWorkingTableRecord] = state.records[kSavedTableRecord];
    return SimReply{1, {}};
}

// Commands that store their request under their own code and answer success.
constexpr std::uint16_t kStores[] = {kProgramNamesRecord, kNetworkValueRecord, kTestMessageRecord};
// Reads that answer a record of the device state.
struct RecordAnswer {
    std::uint16_t code;
    std::uint16_t record;
};
constexpr RecordAnswer kRecordAnswers[] = {
    {514, kProgramNamesRecord},
    {245, kCalculatorRecord},
};

} // namespace

std::optional<SimReply> EntryValueRead(const SimFrame& request, DeviceState& state) {
    const std::optional<long> id = DecimalText(request.payload);
    // An id beyond the 16 bits of an entry's is no entry's, not the one its low bits name.
    const bool entryId = id && *id >= 0 && *id <= std::numeric_limits<std::uint16_t>::max();
    const auto found = entryId ? state.entryValues.find(static_cast<std::uint16_t>(*id)) : state.entryValues.end();
    if (found == state.entryValues.end())
        return SimReply{kNoEntryValue, {}};
    Bytes reply;
    const EntryValue& entry = found->second;
    if (entry.counterForm)
        PutCounter(reply, entry.value);
    else
        PutLe<float>(reply, static_cast<float>(entry.value));
    return SimReply{1, reply};
}

// A part is taken only where the parts so far end; the last one makes the table the running one.
std::optional<SimReply> WriteTablePart(const SimFrame& request, DeviceState& state) {
    const std::optional<std::uint16_t> totalField = GetLe<std::uint16_t>(request.payload, 0);
    const std::optional<std::uint16_t> offsetField = GetLe<std::uint16_t>(request.payload, 2);
    if (!totalField || !offsetField)
        return SimReply{kRefused, {}};
    const std::size_t total = *totalField;
    const std::size_t offset = *offsetField;
    Bytes& pending = state.records[kPendingTableRecord];
    if (offset == 0)
        pending.clear();
    const std::size_t partLength = request.payload.size() - 4;
    if (offset != pending.size() || offset + partLength > total)
        return SimReply{kRefused, {}};
    pending.insert(pending.end(), request.payload.begin() + 4, request.payload.end());
    if (pending.size() == total) {
        state.records[kWorkingTableRecord] = pending;
        pending.clear();
    }
    return SimReply{1, {}};
}

void InstallProgramHandlers(DeviceSimulator& device) {
    device.SetHandler(kWriteWhole, &WriteWhole);
    device.SetHandler(kReadWhole, &ReadWhole);
    device.SetHandler(kWritePart, &WriteTablePart);
    // The working table and the two network variable tables are read part by part.
    for (const std::uint16_t code : {kReadPart, kNetworkVariables, kWrcNetworkVariables}) {
        const std::uint16_t record = code == kReadPart ? kWorkingTableRecord : code;
        device.SetHandler(code, [record](const SimFrame& request, DeviceState& state) {
            return std::optional<SimReply>(TablePart(state.records[record], request));
        });
    }
    device.SetHandler(kSizeAndVersion, &SizeAndVersion);
    device.SetHandler(kEntryValue, &EntryValueRead);
    device.SetHandler(kSaveToFlash, &SaveToFlash);
    device.SetHandler(kReloadFromFlash, &ReloadFromFlash);
    for (const std::uint16_t code : kStores)
        device.SetHandler(code, [code](const SimFrame& request, DeviceState& state) -> std::optional<SimReply> {
            state.records[code] = request.payload;
            return SimReply{1, {}};
        });
    for (const RecordAnswer& answer : kRecordAnswers)
        device.SetHandler(answer.code, [record = answer.record](const SimFrame&, DeviceState& state) {
            return std::optional<SimReply>(SimReply{1, state.records[record]});
        });
}

} // namespace sim

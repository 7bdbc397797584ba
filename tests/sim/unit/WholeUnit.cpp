#include "WholeUnit.h"

#include "ApiCoreHandlers.h"
#include "ApiFlashHandlers.h"
#include "FlashChunkWriter.h"
#include "IOHandlers.h"
#include "LittleEndian.h"
#include "ProgramHandlers.h"
#include "WholeUnitRecords.h"

#include "zukcommon/CDateTime.h"

#include <cmath>

namespace sim {

namespace {

// Device time: seconds since 1 January 1980, OLE date 29221.
constexpr double kDeviceEpoch = 29221.0;
constexpr std::uint32_t kLogInterval = 600;
constexpr std::uint8_t kAnalogKind = 1;
constexpr std::uint8_t kTemperatureKind = 4;
constexpr const char* kSearchAddress = "0.0.0.0";
constexpr const char* kSearchAnswerHeader = "ansVARD";
constexpr std::uint16_t kAllocators = 3;
constexpr std::uint32_t kFirstAllocator = 40710000;
constexpr std::uint8_t kHeatCostAllocator = 8;
constexpr std::uint16_t kReadAllAnalog = 22;
constexpr std::uint16_t kReadCurrentPower = 32;
constexpr std::uint16_t kReadAllStates = 35;
constexpr std::uint16_t kReceivedNeuronId = 69;
constexpr std::uint16_t kEntryValueRequest = 247;
constexpr std::uint16_t kFirstTimePart = 65001;
constexpr std::uint16_t kLastTimePart = 65008;
constexpr std::uint16_t kFirstErrorState = 65011;
constexpr std::uint16_t kFirstTimer = 65020;
constexpr std::uint16_t kTimers = 20;
// The flags of a network variable row: its whole part in use, its state (bits 6 and 7).
constexpr std::uint8_t kWholePartInUse = 0x02;
constexpr std::uint8_t kStateCurrent = 0x40;
constexpr std::uint8_t kUnitCelsius = 135;
constexpr std::uint8_t kUnitKelvin = 137;
constexpr std::uint8_t kUnitPercent = 128;
constexpr std::uint8_t kUnitOnOff = 130;
constexpr std::uint8_t kUnitCubicMetres = 44;

std::uint32_t DeviceNow() {
    zuk::CDateTime now;
    now.SetCurrentTime(false, false);
    return static_cast<std::uint32_t>(std::llround((now.GetDATE() - kDeviceEpoch) * 86400.0));
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The date and time parts of this moment as the unit's programs read them: year, month, day,
// hour, minute, second, the day of the week (0 Sunday to 6 Saturday, as the timers count the
// days) and the minute of the day. The unit's clock runs with the machine's.
double TimePart(std::uint16_t id) {
    zuk::CDateTime now;
    now.SetCurrentTime(false, false);
    const int parts[] = {
        now.GetYear(),   now.GetMonth(),  now.GetDay(),           now.GetHour(),
        now.GetMinute(), now.GetSecond(), now.GetDayOfWeek() - 1, now.GetHour() * 60 + now.GetMinute()};
    return parts[id - kFirstTimePart];
}

// The current value of a program entry or a global variable; the date and time parts are
// taken when asked.
std::optional<SimReply> EntryOrGlobalValue(const SimFrame& request, DeviceState& state) {
    const std::optional<long> id = DecimalText(request.payload);
    if (!id || *id < kFirstTimePart || *id > kLastTimePart)
        return EntryValueRead(request, state);
    Bytes reply;
    PutLe<float>(reply, static_cast<float>(TimePart(static_cast<std::uint16_t>(*id))));
    return SimReply{1, reply};
}

// The error states (the first relay signals the M-Bus meter that does not answer) and the
// twenty timers: timer 1 ("Heizung") holds the value its Monday line switched it to, the
// others have no line and stay 0.
void FillGlobalValues(DeviceState& state) {
    state.entryValues[kFirstErrorState] = EntryValue{1, false};
    state.entryValues[kFirstErrorState + 1] = EntryValue{0, false};
    for (std::uint16_t timer = 0; timer < kTimers; ++timer)
        state.entryValues[kFirstTimer + timer] = EntryValue{timer == 0 ? 12.5 : 0.0, false};
}

struct NetworkVariable {
    std::uint16_t id; // 10000 + the producing entry's ID x 100 + the value's number
    bool current;
    std::uint8_t unit;
    std::uint32_t age; // seconds since it was collected
    EntryValue value;
};

// The values of the HX calculation (entry 25; it has no humidity sensor), the PID controller
// (entry 27) and the warm-water meter (entry 44, its volume as the meter gives it), in
// ascending ID order.
const NetworkVariable kNetworkVariables[] = {
    {12501, true, kUnitCelsius, 20, {21.5}},
    {12502, true, kUnitCelsius, 20, {4.5}},
    {12503, true, kUnitKelvin, 20, {17.0}},
    {12504, false, kUnitPercent, 3600, {0.0}},
    {12701, true, kUnitOnOff, 5, {0.0}},
    {12702, true, kUnitOnOff, 5, {1.0}},
    {12703, true, kUnitOnOff, 5, {0.0}},
    {12704, true, kUnitPercent, 5, {35.0}},
    {14401, true, kUnitCubicMetres, 300, {0.332, true}},
};

// The rows of the network variable table, 16 bytes each: ID, flags, unit, collection time, the
// whole part (in use for a counter-like value only) and the value or its fraction.
Bytes NetworkTable(std::uint32_t now) {
    Bytes table;
    for (const NetworkVariable& variable : kNetworkVariables) {
        PutLe<std::uint16_t>(table, variable.id);
        table.push_back(static_cast<std::uint8_t>((variable.value.counterForm ? kWholePartInUse : 0) |
                                                  (variable.current ? kStateCurrent : 0)));
        table.push_back(variable.unit);
        PutLe<std::uint32_t>(table, now - variable.age);
        if (variable.value.counterForm) {
            PutCounter(table, variable.value.value);
        } else {
            PutLe<std::uint32_t>(table, 0);
            PutLe<float>(table, static_cast<float>(variable.value.value));
        }
    }
    return table;
}

// The current value of every command of both programs.
void FillEntryValues(DeviceState& state) {
    for (std::uint16_t id = 10; id <= 37; ++id)
        state.entryValues[id] = EntryValue{id * 1.5, false};
    state.entryValues[WholeUnit::kLoggedAnalogId] = EntryValue{4.2, false};
    state.entryValues[WholeUnit::kLoggedTemperatureId] = EntryValue{21.5, false};
    state.entryValues[42] = EntryValue{1234.75, true};
    state.entryValues[43] = EntryValue{1, false};
    // A warm-water meter's volume, as the fixture meter at primary address 5 gives it.
    state.entryValues[44] = EntryValue{0.332, true};
}

void FillInputs(InputChannels& inputs, VE24ModuleState& ve24) {
    for (int channel = 0; channel < kInputChannels; ++channel) {
        inputs.temperatures[channel] = 18.5f + channel;
        inputs.analog[channel] = 2.5f * channel;
        inputs.counters[channel] = CounterInput{1000.25 + channel, 0};
        inputs.states[channel] = static_cast<std::uint8_t>(channel % 2);
    }
    ve24.firmwareRevision = "1.07";
    for (std::size_t counter = 0; counter < kVE24Counters; ++counter)
        ve24.counters[counter] = VE24Counter{100.0 * static_cast<double>(counter), 1.0f, 0};
}

// The reads of every channel at once, of the same inputs: all analog inputs as floats, all
// states as one bit each, the two ports off, and the current power of a counter.
void FillChannelReads(DeviceState& state) {
    Bytes analog;
    std::uint8_t states = 0;
    for (int channel = 0; channel < kInputChannels; ++channel) {
        PutLe<float>(analog, state.inputs.analog[channel]);
        states = static_cast<std::uint8_t>(states | (state.inputs.states[channel] != 0 ? 1 << channel : 0));
    }
    state.records[kReadAllAnalog] = analog;
    state.records[kReadAllStates] = Bytes{states};
    state.records[kPortsRecord] = Bytes{0};
    Bytes power;
    PutLe<float>(power, 1.25f);
    state.records[kReadCurrentPower] = power;
}

// Three heat-cost allocators behind the radio gateway, each addressed by its identification.
void FillGateway(ZAVGateway& gateway) {
    std::lock_guard guard(gateway.lock);
    for (std::uint16_t id = 1; id <= kAllocators; ++id) {
        const Bytes record = ZAVSecondaryRecord(id, kFirstAllocator + id, "ZUK", 0x11, kHeatCostAllocator, 1);
        gateway.table.insert(gateway.table.end(), record.begin(), record.end());
    }
    gateway.dataState.assign(kAllocators, 0);
}

// Two room sensors the wireless receiver knows, and one it hears without knowing it.
void FillReceiver(WirelessReceiver& receiver) {
    std::lock_guard guard(receiver.lock);
    for (const auto& [id, name] : {std::pair<std::uint16_t, const char*>{2001, "Raum 1"}, {2002, "Raum 2"}}) {
        KnownDevice device = KnownDevice::Named(id, id, name);
        device.address = {0x01, 0x8A, 0x3C, static_cast<std::uint8_t>(id)};
        receiver.known.push_back(KnownRecord(device));
    }
    receiver.heard.push_back(HeardRecord(1, 1, 0, {0x01, 0x8A, 0x3C, 0x77}, "Fensterkontakt"));
}

// The two PCD stations: the registers entry 15 reads, and a station with its pumps' run counters
// and the flags of the pumps that run.
void FillSBus(std::map<std::uint8_t, SBusStation>& stations) {
    constexpr std::uint8_t kCounters = 0;
    constexpr std::uint8_t kFlags = 2;
    constexpr std::uint8_t kRegisters = 6;
    SBusStation& station = stations[WholeUnit::kSBusStation];
    for (std::size_t i = 0; i < WholeUnit::kSBusRegisters.size(); ++i)
        station.elements[kRegisters][static_cast<std::uint16_t>(WholeUnit::kSBusFirstRegister + i)] =
            WholeUnit::kSBusRegisters[i];
    SBusStation& pumps = stations[WholeUnit::kSBusStation + 1];
    pumps.elements[kCounters] = {{0, 18250}, {1, 9630}};
    pumps.elements[kFlags] = {{0, 1}, {1, 0}, {2, 1}};
}

Bytes BigEndianWord(std::uint16_t value) {
    return Bytes{static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

void FillLon(std::map<NeuronId, LonNode>& nodes) {
    LonNode& node = nodes[WholeUnit::kLastNeuronId];
    node.variables[0] = LonVariable{WholeUnit::kLonTemperatureType,
                                    BigEndianWord(static_cast<std::uint16_t>(WholeUnit::kLonTemperature))};
    node.variables[1] = LonVariable{WholeUnit::kLonEnergyType, BigEndianWord(WholeUnit::kLonEnergy)};
}

} // namespace

WholeUnit::WholeUnit(std::string password) : m_password(std::move(password)) {
    m_installed = InstallDeviceHandlers(m_device);
    m_device.SetHandler(kEntryValueRequest, &EntryOrGlobalValue);
    Fill();
}

WholeUnit::~WholeUnit() {
    Stop();
}

NetworkSettings WholeUnit::Network() {
    NetworkSettings settings;
    settings.mac = {0x00, 0x50, 0xC2, 0x1D, 0x0E, 0x01};
    settings.hostName = "trv-sim";
    settings.dhcp = false;
    settings.defaultIp = "127.0.0.1";
    settings.defaultRouter = "127.0.0.254";
    settings.defaultNetmask = "255.0.0.0";
    settings.nameServer = "127.0.0.53";
    settings.domain = "sim.local";
    settings.activeIp = {127, 0, 0, 1};
    settings.activeRouter = {127, 0, 0, 254};
    settings.activeNetmask = {255, 0, 0, 0};
    return settings;
}

bool WholeUnit::Start(std::uint16_t port) {
    if (!m_meters.Start() || !StartModbusSlave())
        return false;
    m_device.WithState([&](DeviceState& state) {
        state.mbusLines[0] = m_meters.SlavePath();
        for (const std::uint8_t layer : {0, 1, 2})
            state.modbusLines[layer] = m_modbusLine.Near();
    });
    return m_device.Start(port);
}

bool WholeUnit::StartModbusSlave() {
    if (!m_modbusLine.Start())
        return false;
    m_modbusSlave = std::make_unique<testsupport::ModbusRtuSlave>(
        m_modbusLine.Far(), kModbusSlave, testsupport::RtuLineSettings{9600, 'E', 1},
        std::vector<std::uint16_t>(kModbusRegisters.begin(), kModbusRegisters.end()));
    return m_modbusSlave->Listening();
}

bool WholeUnit::AnswerSearches(const std::string& address) {
    Bytes answer = Text(kSearchAnswerHeader);
    const Bytes record = EncodeNetworkSettings(Network());
    answer.insert(answer.end(), record.begin(), record.end());
    m_search.SetAnswers({answer});
    return m_search.Start(address.empty() ? kSearchAddress : address);
}

void WholeUnit::Stop() {
    m_search.Stop();
    m_device.Stop();
    m_meters.Stop();
    m_modbusSlave.reset();
}

void WholeUnit::Fill() {
    m_device.WithState([&](DeviceState& state) {
        for (auto& [code, bytes] : wholeunit::StoredRecords())
            state.records[code] = std::move(bytes);
        state.records[kFirmwareRecord] = Text(kFirmwareText);
        state.records[kModemTypeRecord] = Bytes{'I'};
        state.records[kGuestPassword] = Text(kGuestPasswordText);
        if (!m_password.empty())
            state.records[kAdminPassword] = Text(m_password);
        state.records[kNetworkSettingsRecord] = EncodeNetworkSettings(Network());
        state.records[kWorkingTableRecord] = wholeunit::WorkingTable();
        state.records[kSavedTableRecord] = state.records[kWorkingTableRecord];
        Bytes clock;
        PutLe<std::uint32_t>(clock, DeviceNow());
        state.records[kDeviceClockRecord] = clock;
        state.records[kReceivedNeuronId] = Bytes(kLastNeuronId.begin(), kLastNeuronId.end());
        FillInputs(state.inputs, state.ve24);
        FillChannelReads(state);
        FillEntryValues(state);
        FillGlobalValues(state);
        FillSBus(state.sbusStations);
        FillLon(state.lonNodes);
        state.clbusMeters[kCLBusMeter] = std::vector<std::string>(kCLBusReadOut.begin(), kCLBusReadOut.end());
        state.records[kNetworkTableRecord] = NetworkTable(DeviceNow());
    });
    FillLoggedData();
    FillGateway(*m_installed.zav);
    FillReceiver(*m_installed.receiver);
}

// A record of both logged inputs every ten minutes over the two hours before the start, a block
// each.
void WholeUnit::FillLoggedData() {
    const std::uint32_t first = DeviceNow() - static_cast<std::uint32_t>(kLoggedRecords) * kLogInterval;
    std::lock_guard guard(m_installed.flash->lock);
    for (std::uint32_t step = 0; step < kLoggedRecords; ++step) {
        const std::uint32_t time = first + step * kLogInterval;
        flashtest::FlashChunkWriter writer;
        writer.AddRecords(
            {flashtest::Record(time, kLoggedAnalogId, kAnalogKind, flashtest::FloatBytes(4.0f + 0.25f * step)),
             flashtest::Record(time, kLoggedTemperatureId, kTemperatureKind,
                               flashtest::FloatBytes(20.0f + 0.5f * step))});
        const std::string chunk = writer.Take(0);
        // The chunk's leading block sequence is the read's, not the block's.
        m_installed.flash->blocks.emplace_back(chunk.begin() + 4, chunk.end());
        m_installed.flash->times.push_back(time);
    }
}

} // namespace sim

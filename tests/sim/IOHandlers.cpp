/*
 * Answers a simulated device's direct input and output commands from its DeviceState.
 * InstallIOHandlers registers one handler per command code. A channel read first looks for a raw
 * record under its code, then parses the channel number and lets ChannelRead pick the map and the
 * encoding; the other reads return their record as it is. The two writes change those same
 * records, so a port switched by SetPort shows in the next port read. Reply code 1 means answered,
 * 0 refused.
 */
#include "IOHandlers.h"

#include "LittleEndian.h"

#include <limits>

namespace sim {

namespace {

constexpr std::uint16_t kSetPort = 240;
constexpr std::uint16_t kReadTemperature = 20;
constexpr std::uint16_t kReadAD = 21;
constexpr std::uint16_t kReadCounter = 31;
constexpr std::uint16_t kReadState = 34;
constexpr std::uint16_t kNoSensor = 0;
constexpr long kAllChannels = -1;
// Reads that answer only the record kept under their code.
constexpr std::uint16_t kRecordReads[] = {22, 32, 35, kPortsRecord};

template <class Value, class Encode>
SimReply FromChannel(const std::map<int, Value>& channels, long channel, Encode&& encode) {
    // A channel number beyond an int's range is no channel, not the one its low bits name.
    const auto found = channel >= std::numeric_limits<int>::min() && channel <= std::numeric_limits<int>::max()
                           ? channels.find(static_cast<int>(channel))
                           : channels.end();
    if (found == channels.end())
        return SimReply{kNoSensor, {}};
    Bytes reply;
    encode(reply, found->second);
    return SimReply{1, reply};
}

// A reading of 12.5 becomes nine bytes: 12 as four bytes, 0.5 as a four-byte float, then the unit.
SimReply Counter(const CounterInput& input) {
    Bytes reply;
    PutCounter(reply, input.reading);
    reply.push_back(input.unit);
    return SimReply{1, reply};
}

// All eight counters: eight whole parts, eight fractions, eight unit codes; a channel the state
// does not hold reads 0 without a unit.
SimReply AllCounters(const InputChannels& inputs) {
    Bytes whole, fraction, units;
    for (int channel = 0; channel < kInputChannels; ++channel) {
        const auto found = inputs.counters.find(channel);
        const CounterInput input = found != inputs.counters.end() ? found->second : CounterInput{};
        PutCounterParts(whole, fraction, input.reading);
        units.push_back(input.unit);
    }
    // The three blocks are joined only now because each grows by channel. The reply is 72 bytes:
    // whole parts from 0, fractions from 32, units from 64.
    whole.insert(whole.end(), fraction.begin(), fraction.end());
    whole.insert(whole.end(), units.begin(), units.end());
    return SimReply{1, whole};
}

SimReply ChannelRead(std::uint16_t code, long channel, const InputChannels& inputs) {
    const auto putFloat = [](Bytes& reply, float value) { PutLe<float>(reply, value); };
    switch (code) {
    case kReadTemperature:
        return FromChannel(inputs.temperatures, channel, putFloat);
    case kReadAD:
        return FromChannel(inputs.analog, channel, putFloat);
    case kReadCounter:
        // Only the counter read knows this form; for the other codes -1 is looked up like any
        // channel number.
        if (channel == kAllChannels)
            return AllCounters(inputs);
        return FromChannel(inputs.counters, channel,
                           [](Bytes& reply, const CounterInput& input) { reply = Counter(input).payload; });
    // Stands for the state read, the one code left of the four that are installed with this
    // function.
    default:
        return FromChannel(inputs.states, channel, [](Bytes& reply, std::uint8_t state) { reply.push_back(state); });
    }
}

std::optional<SimReply> SetPort(const SimFrame& request, DeviceState& state) {
    // The first two bytes must name port 0 or 1; anything else is refused before the record is
    // touched.
    if (request.payload.size() != 4 || request.payload[0] > 1 || request.payload[1] != 0)
        return SimReply{0, {}};
    Bytes& ports = state.records[kPortsRecord];
    // Gives a record not yet written its one byte, with both ports off, and cuts a longer one down
    // to it.
    ports.resize(1, 0);
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << request.payload[0]);
    // Either value byte being nonzero switches the port on, and the other port keeps its bit: with
    // 0x01 stored, payload 1, 0, 1, 0 gives 0x03, and 0, 0, 0, 0 after that gives 0x02.
    ports[0] = static_cast<std::uint8_t>(request.payload[2] != 0 || request.payload[3] != 0 ? ports[0] | bit
                                                                                            : ports[0] & ~bit);
    return SimReply{1, {}};
}

std::optional<SimReply> SetValue(const SimFrame& request, DeviceState& state) {
    // Kept before the length is judged, so a test can also look at a payload that was answered
    // with 0.
    state.records[kSetValueRecord] = request.payload;
    return SimReply{request.payload.size() == 6 ? std::uint16_t{1} : std::uint16_t{0}, {}};
}

} // namespace

void InstallIOHandlers(DeviceSimulator& device) {
    for (const std::uint16_t code : {kReadTemperature, kReadAD, kReadCounter, kReadState})
        device.SetHandler(code, [code](const SimFrame& request, DeviceState& state) -> std::optional<SimReply> {
            // Uses find, not operator[], which would insert an empty record that from then on
            // answered every channel.
            const auto raw = state.records.find(code);
            if (raw != state.records.end())
                return SimReply{1, raw->second};
            const std::optional<long> channel = DecimalText(request.payload);
            if (!channel)
                return SimReply{kNoSensor, {}};
            return ChannelRead(code, *channel, state.inputs);
        });
    for (const std::uint16_t code : kRecordReads)
        device.SetHandler(code, [code](const SimFrame&, DeviceState& state) {
            // A record that was never set is created empty here, so the read still answers 1, with
            // no payload.
            return std::optional<SimReply>(SimReply{1, state.records[code]});
        });
    device.SetHandler(kSetPort, &SetPort);
    device.SetHandler(kSetValueRecord, &SetValue);
}

} // namespace sim

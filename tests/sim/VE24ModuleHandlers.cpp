/*
 * Simulates a VE24 module in two independent halves. InstallVE24IOHandlers connects a table of
 * command codes to functions that read or change the VE24ModuleState within the device state they
 * are given. InstallVE24ModuleHandlers takes firmware packages into a VE24Module shared with the
 * test, answering each with a checksum of the image. Payload lengths are checked before fields are
 * dereferenced, and a refused request leaves the module unchanged.
 */
#include "VE24ModuleHandlers.h"

#include "LittleEndian.h"

#include <algorithm>

namespace sim {

namespace {
constexpr std::uint16_t kPackage = 10013;
constexpr std::uint16_t kFinish = 10014;
constexpr std::uint16_t kKeepCounters = 10026;
constexpr std::uint16_t kReadCounters = 10020;
constexpr std::uint16_t kSetCounter = 10021;
constexpr std::uint16_t kCountersToZero = 10022;
constexpr std::uint16_t kSetFactors = 10023;
constexpr std::uint16_t kReadFactors = 10024;
constexpr std::uint16_t kReadStates = 10025;
constexpr std::uint16_t kSetRelay = 10030;
constexpr std::uint16_t kSetOutput = 10040;
constexpr std::uint16_t kFirmwareRevision = 10012;
// The reply code of a rejected request; the I/O commands and firmware packages answer 1 when
// accepted.
constexpr std::uint16_t kRefused = 0;
// The room of a module's firmware image.
constexpr std::size_t kModuleMemory = 1024 * 1024;
// These flags share a byte with the relay or output number, which keeps the low 7 bits for a relay
// and the low 6 for an output.
constexpr std::uint8_t kSwitchedOn = 0x80;
constexpr std::uint8_t kCurrentOutput = 0x80;
constexpr std::uint8_t kUncalibrated = 0x40;

using IOHandler = std::optional<SimReply> (*)(const Bytes& request, VE24ModuleState& module);

// Three mask bytes, then whole part and fraction of each active counter in counter order.
std::optional<SimReply> ReadCounters(const Bytes& request, VE24ModuleState& module) {
    const std::optional<std::uint32_t> mask = GetLe<std::uint32_t>(request, 0);
    if (!mask || request.size() != 4)
        return SimReply{kRefused, {}};
    Bytes reply;
    for (int i = 0; i < 3; ++i)
        reply.push_back(static_cast<std::uint8_t>(*mask >> (8 * i)));
    // A mask of 5 is echoed as the bytes 5, 0, 0 and followed by counters 0 and 2 only. The mask's
    // fourth byte is not echoed.
    for (std::size_t counter = 0; counter < kVE24Counters; ++counter) {
        if ((*mask >> counter & 1) != 0)
            PutCounter(reply, module.counters[counter].reading);
    }
    return SimReply{1, reply};
}

std::optional<SimReply> SetCounter(const Bytes& request, VE24ModuleState& module) {
    const auto number = GetLe<std::int16_t>(request, 0);
    const auto whole = GetLe<std::uint32_t>(request, 2);
    const auto fraction = GetLe<float>(request, 6);
    // The layout is number (2 bytes), whole part (4) and fraction (4). The size of exactly 10 also
    // vouches for the whole part, which is dereferenced below without a test of its own. The
    // number is signed, so a negative one has to be ruled out before the cast to an index.
    if (request.size() != 10 || !number || !fraction || *number < 0 ||
        static_cast<std::size_t>(*number) >= kVE24Counters)
        return SimReply{kRefused, {}};
    // Added as double, because a float cannot hold every 32-bit whole part exactly. Whole 12 and
    // fraction 0.5 give 12.5.
    module.counters[static_cast<std::size_t>(*number)].reading = static_cast<double>(*whole) + *fraction;
    return SimReply{1, {}};
}

std::optional<SimReply> CountersToZero(const Bytes&, VE24ModuleState& module) {
    for (VE24Counter& counter : module.counters)
        counter.reading = 0;
    return SimReply{1, {}};
}

std::optional<SimReply> SetFactors(const Bytes& request, VE24ModuleState& module) {
    // Four bytes of factor and one of unit per counter. This one check covers every access in the
    // loop, so either all counters are set or none.
    if (request.size() != kVE24Counters * 5)
        return SimReply{kRefused, {}};
    for (std::size_t i = 0; i < kVE24Counters; ++i) {
        // The factors come first as one block and the units after it: with 24 counters, counter 2
        // has its factor at byte 8 and its unit at byte 98.
        module.counters[i].factor = *GetLe<float>(request, 4 * i);
        module.counters[i].unit = request[4 * kVE24Counters + i];
    }
    return SimReply{1, {}};
}

// The 24 factors as floats, then the 24 unit codes: what a set of the factors sends.
std::optional<SimReply> ReadFactors(const Bytes& request, VE24ModuleState& module) {
    if (!request.empty())
        return SimReply{kRefused, {}};
    Bytes reply;
    for (const VE24Counter& counter : module.counters)
        PutLe<float>(reply, counter.factor);
    for (const VE24Counter& counter : module.counters)
        reply.push_back(counter.unit);
    return SimReply{1, reply};
}

// The inputs' states as a 32-bit mask, input 0 in the lowest bit.
std::optional<SimReply> ReadStates(const Bytes& request, VE24ModuleState& module) {
    if (!request.empty())
        return SimReply{kRefused, {}};
    std::uint32_t mask = 0;
    // Widened before the shift, so that the high inputs keep their place. Inputs 0 and 2 on give
    // 5, sent as 5, 0, 0, 0.
    for (std::size_t input = 0; input < kVE24Counters; ++input)
        mask |= static_cast<std::uint32_t>(module.inputs[input]) << input;
    Bytes reply;
    PutLe<std::uint32_t>(reply, mask);
    return SimReply{1, reply};
}

std::optional<SimReply> SetRelay(const Bytes& request, VE24ModuleState& module) {
    // An empty request gets a number just past the last relay, so the range check refuses it and
    // request[0] is never read. Otherwise 0x83 means relay 3 on and 0x03 relay 3 off.
    const std::size_t relay = request.empty() ? kVE24Relays : (request[0] & ~kSwitchedOn);
    if (request.size() != 1 || relay >= kVE24Relays)
        return SimReply{kRefused, {}};
    module.relays[relay] = (request[0] & kSwitchedOn) != 0;
    return SimReply{1, {}};
}

std::optional<SimReply> SetOutput(const Bytes& request, VE24ModuleState& module) {
    const std::optional<float> value = GetLe<float>(request, 1);
    // Both flag bits are masked off to get the number: 0xC1 is output 1 with both flags set, 0x01
    // the same output with neither. An empty request is given an invalid number, as in SetRelay.
    const std::size_t output = request.empty() ? kVE24Outputs : (request[0] & ~(kCurrentOutput | kUncalibrated));
    if (request.size() != 5 || !value || output >= kVE24Outputs)
        return SimReply{kRefused, {}};
    module.outputs[output] = {(request[0] & kCurrentOutput) != 0, (request[0] & kUncalibrated) != 0, *value};
    return SimReply{1, {}};
}

// The request's payload is not looked at; a module without a revision text refuses.
std::optional<SimReply> FirmwareRevision(const Bytes&, VE24ModuleState& module) {
    if (module.firmwareRevision.empty())
        return SimReply{kRefused, {}};
    return SimReply{1, Bytes(module.firmwareRevision.begin(), module.firmwareRevision.end())};
}

struct IOCommand {
    std::uint16_t code;
    IOHandler handler;
};
// A new I/O command needs a handler of the IOHandler form and a row here; the installer goes
// through the whole table.
constexpr IOCommand kIOCommands[] = {
    {kReadCounters, &ReadCounters},     {kSetCounter, &SetCounter},
    {kCountersToZero, &CountersToZero}, {kSetFactors, &SetFactors},
    {kReadFactors, &ReadFactors},       {kSetRelay, &SetRelay},
    {kSetOutput, &SetOutput},           {kFirmwareRevision, &FirmwareRevision},
    {kReadStates, &ReadStates},
};

} // namespace

void InstallVE24IOHandlers(DeviceSimulator& device) {
    for (const IOCommand& command : kIOCommands)
        device.SetHandler(command.code, [handler = command.handler](const SimFrame& request, DeviceState& state) {
            // Works on the state passed with the request, not on a captured one, so a sub-device
            // that answers through the same handlers keeps its own counters, relays and outputs.
            return handler(request.payload, state.ve24);
        });
}

// The handlers hold the module by shared_ptr, so it lives as long as they do, and the test can
// read it through its own pointer. They ignore the device state: every state answered through them
// shares this one image.
void InstallVE24ModuleHandlers(DeviceSimulator& device, std::shared_ptr<VE24Module> module) {
    device.SetHandler(kKeepCounters, [](const SimFrame&, DeviceState&) { return std::optional<SimReply>(SimReply{}); });
    device.SetHandler(kPackage, [module](const SimFrame& request, DeviceState&) -> std::optional<SimReply> {
        const std::optional<std::uint32_t> offset = GetLe<std::uint32_t>(request.payload, 0);
        if (!offset)
            return SimReply{0, {}};
        // The payload is a 4-byte offset and then the data: offset 256 with a payload of 132 bytes
        // ends at 384. The checksum below runs from the image's start to this end, not to the end
        // of the image, so a package sent again gets the same answer as before if the bytes up to
        // there are unchanged.
        const std::size_t end = *offset + request.payload.size() - 4;
        // A module's memory holds no more than this: a package beyond it is refused rather
        // than grown into.
        if (end > kModuleMemory)
            return SimReply{kRefused, {}};
        // The image only grows. A gap before the offset is filled with zeros, which then count in
        // the checksum.
        if (module->image.size() < end)
            module->image.resize(end);
        std::copy(request.payload.begin() + 4, request.payload.end(), module->image.begin() + *offset);
        // Only accepted packages are counted, and before the comparison with spoilPackage:
        // counting from zero, a value of 1 spoils the first answer. The XOR flips every bit, so
        // the spoilt checksum always differs from the true one.
        ++module->packages;
        // CRC-16/XMODEM over the image so far, as the frames carry it.
        std::uint16_t crc = SimCrc16(module->image.data(), end);
        if (module->packages == module->spoilPackage)
            crc = static_cast<std::uint16_t>(crc ^ 0xFFFF);
        Bytes reply;
        PutLe<std::uint16_t>(reply, crc);
        return SimReply{1, reply};
    });
    device.SetHandler(kFinish, [module](const SimFrame& request, DeviceState&) -> std::optional<SimReply> {
        // A 2-byte CRC and a 4-byte length, kept for the test and not compared with the image
        // here. A payload of another size leaves both as they were and still gets finishCode.
        if (request.payload.size() == 6) {
            module->finishCrc = *GetLe<std::uint16_t>(request.payload, 0);
            module->finishLength = *GetLe<std::uint32_t>(request.payload, 2);
        }
        return SimReply{module->finishCode, {}};
    });
}

} // namespace sim

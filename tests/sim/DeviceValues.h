// The measured values a simulated device holds beside its stored settings: the inputs of its own
// channels, the current values of its program entries, and its VE24 module's counters and
// outputs. Tests set them through DeviceSimulator::WithState and read what a write changed.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sim {

struct CounterInput {
    double reading = 0;    // whole part and fraction travel apart (u32 and float)
    std::uint8_t unit = 0; // the device's unit code
};

// The device's own inputs by channel (0 to 7; temperatures and analog inputs also 10). A channel
// the map does not hold has no sensor: its read is refused.
struct InputChannels {
    std::map<int, float> temperatures;
    std::map<int, float> analog;
    std::map<int, CounterInput> counters;
    std::map<int, std::uint8_t> states;
};

// The current value of one program entry; a counter-like value travels as whole part and
// fraction (8 bytes), any other as one float (4 bytes).
struct EntryValue {
    double value = 0;
    bool counterForm = false;
};

struct VE24Counter {
    double reading = 0;
    float factor = 1.0f;
    std::uint8_t unit = 0;
};

struct VE24Output {
    bool current = false;      // false: voltage
    bool uncalibrated = false; // the calibration was bypassed
    float value = 0;
};

inline constexpr std::size_t kVE24Counters = 24;
inline constexpr std::size_t kVE24Relays = 4;
inline constexpr std::size_t kVE24Outputs = 2;

struct VE24ModuleState {
    // The module's firmware revision text as the device reports it (command 10012); empty: no
    // module answers, the device refuses the request.
    std::string firmwareRevision;
    std::array<VE24Counter, kVE24Counters> counters{};
    std::array<bool, kVE24Relays> relays{};
    std::array<VE24Output, kVE24Outputs> outputs{};
    // The 24 inputs' states, read as one mask (command 10025).
    std::array<bool, kVE24Counters> inputs{};
};

// A PCD station on the device's S-Bus: the elements of each read command (0 counters, 1 display
// register, 2 flags, 3 inputs, 4 the real-time clock's eight fields, 5 outputs, 6 registers,
// 7 timers) by element number; an element it does not hold reads 0.
struct SBusStation {
    std::map<std::uint8_t, std::map<std::uint16_t, std::uint32_t>> elements;
};

// A LonWorks node on the device's LON network: its network variables by index, each with its
// SNVT code and its data as the bus carries it (most significant byte first).
struct LonVariable {
    std::uint8_t snvt = 0;
    std::vector<std::uint8_t> data;
};
using NeuronId = std::array<std::uint8_t, 6>;
struct LonNode {
    std::map<std::uint8_t, LonVariable> variables;
};

} // namespace sim

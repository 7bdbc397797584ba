// The wireless receivers on the simulated device's ports: the 15-byte port table (72 reads it,
// 73 replaces it), the heard devices by position (74, nothing after the last), and the table of
// known devices as 92-byte records (75 hands it out block by block as the reader asks, 76
// replaces it from the opening message through its blocks to the closing one, 77 clears it).
// A code in `refusing` makes the device refuse that command; for 76 it refuses the record blocks,
// and a transfer with a refused block leaves the table as it was.
#pragma once

#include "DeviceSimulator.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sim {

inline constexpr std::size_t kPortTableSize = 15;
inline constexpr std::size_t kHeardRecordSize = 50;
inline constexpr std::size_t kKnownRecordSize = 92;

struct WirelessReceiver {
    std::mutex lock;
    Bytes portTable = Bytes(kPortTableSize, 0);
    std::vector<Bytes> heard; // by position
    std::vector<Bytes> known; // in table order
    std::size_t recordsPerBlock = 4;
    std::set<std::uint16_t> refusing;
    int knownTableWrites = 0; // closing messages taken
    std::vector<Bytes> incoming; // records of the transfer under way
    bool transferOpen = false;
    bool transferSpoiled = false;
};

// One known device in the device's layout; `address` fills the address field from its start.
struct KnownDevice {
    std::uint16_t id = 0;
    std::uint16_t flashId = 0;
    std::uint8_t protocol = 1;
    std::uint8_t deviceType = 0;
    std::uint32_t lastReceived = 0;
    std::uint16_t sendCycle = 0;
    Bytes address;
    std::string name;
    std::string key;
    std::uint16_t saveCycle = 0;
    std::uint16_t measureCycle = 0;
    std::uint8_t status = 0;
    std::array<std::int16_t, 4> offsets{};
    std::array<std::int16_t, 4> factors{1000, 1000, 1000, 1000};
    std::uint16_t eventId = 0;

    static KnownDevice Named(std::uint16_t id, std::uint16_t flashId, std::string name) {
        KnownDevice device;
        device.id = id;
        device.flashId = flashId;
        device.name = std::move(name);
        return device;
    }
};

Bytes KnownRecord(const KnownDevice& device);
KnownDevice KnownFromRecord(const Bytes& record);
// A heard device as 74 answers it.
Bytes HeardRecord(std::uint16_t id, std::uint8_t protocol, std::uint8_t deviceType, const Bytes& address,
                  const std::string& name, std::uint8_t status = 0, std::uint16_t sendCycle = 0,
                  std::uint32_t lastReceived = 0);

std::shared_ptr<WirelessReceiver> InstallWirelessReceiverHandlers(DeviceSimulator& device);

} // namespace sim

// The ZAV radio gateway behind the simulated device: its table of heat-cost allocators (16-byte
// records as the device keeps them), read in 512-byte blocks (30977) and written in blocks that
// take effect with the activation word (30978); the data state, one word per record, in one reply
// (30979) or in parts (30981); and the scan settings that 543 reads and 443 writes. The test fills
// and reads the state under its lock; `refuseSettings` makes the device refuse 443.
#pragma once

#include "DeviceSimulator.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sim {

inline constexpr std::size_t kZAVRecordSize = 16;
inline constexpr std::size_t kZAVBlockSize = 512;
// The word with which the device takes the blocks written since the last one into use.
inline constexpr std::uint16_t kZAVActivationWord = 0xA55A;

struct ZAVGateway {
    std::mutex lock;
    Bytes table;                          // the records in use, kZAVRecordSize bytes each
    std::vector<std::uint32_t> dataState; // one word per record, first byte least significant
    Bytes written;                        // blocks received since the last activation
    int blocksWritten = 0;
    int activations = 0;
    std::size_t valuesPerPart = 32; // data-state values in one reply of 30981
    std::uint16_t cycle = 720;      // minutes between two scans
    bool autoScan = false;
    bool refuseSettings = false;
    // The answers to the conversion of the working table (56) and the data update (30980).
    std::int16_t conversionResult = 1;
    std::int16_t updateResult = 1;
    int conversions = 0;
    int updates = 0;
};

// A record of secondary addressing: identification number (8 decimal digits), manufacturer as
// its three letters, version, medium, page and port.
Bytes ZAVSecondaryRecord(std::uint16_t id, std::uint32_t identification, const std::string& manufacturer,
                         std::uint8_t version, std::uint8_t medium, std::uint8_t page = 0, std::uint8_t port = 0);
// The device numbers of the records in use, in table order, up to the first record without one.
std::vector<std::uint16_t> ZAVDeviceIds(const Bytes& table);

std::shared_ptr<ZAVGateway> InstallZAVGatewayHandlers(DeviceSimulator& device);

} // namespace sim

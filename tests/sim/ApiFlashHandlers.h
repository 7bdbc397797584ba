// The device's answers to the flash read-out, clock and time-server commands, the firmware
// loader, the debug log and the notification and GSM settings. Settings are kept in DeviceState::records under their
// write command code; a read answers the record kept under its own code when the test put one there, else the one last
// written. The flash ring lives in a FlashRing that the test fills.
#pragma once

#include "DeviceSimulator.h"

#include <deque>
#include <memory>
#include <mutex>

namespace sim {

// Record codes of the device state besides the settings.
inline constexpr std::uint16_t kDeviceClockRecord = 118;      // u32 device time the clock reads
inline constexpr std::uint16_t kExternalSyncRecord = 0xF117;  // present: time settings answer -3
inline constexpr std::uint16_t kTimeValidRecord = 95;         // i16 reply code of the validity query
inline constexpr std::uint16_t kSntpAnswerRecord = 120;       // u32 device time of the SNTP test
inline constexpr std::uint16_t kFirmwareImageRecord = 0xF701; // firmware image bytes received so far
inline constexpr std::uint16_t kBootProgramRecord = 0xF703;   // boot program as its packets placed it

// Logged flash blocks, numbered from firstNumber on; the block after the last one is the block
// the device writes now. A request for a number below 80 searches by the start time.
struct FlashRing {
    std::mutex lock;
    std::vector<Bytes> blocks;
    std::vector<std::uint32_t> times; // device time of each block, rising
    std::uint32_t firstNumber = 82;
    std::size_t blocksPerReply = 2;
    Bytes ringReply; // answer of the ring query (13 and 14); empty: an empty answer
    // The device's buffered debug records: each poll (114) drains the oldest batch, and an
    // empty buffer answers empty.
    std::deque<Bytes> debugBatches;
};

void InstallApiFlashHandlers(DeviceSimulator& device, const std::shared_ptr<FlashRing>& ring);

} // namespace sim

// The device's answers to the device program commands: the working table written whole or in
// parts, read whole or in parts, saved to and reloaded from flash, its size and version; the
// program names, network values and tables, and one-off instruction tests. The current value of
// an entry (247) is answered from DeviceState::entryValues by the entry's ID; an ID the table
// does not hold gets the device's no-value answer (code 2).
#pragma once

#include "DeviceSimulator.h"

namespace sim {

// Record codes of the device state that hold the program.
inline constexpr std::uint16_t kWorkingTableRecord = 18;     // the running working table image
inline constexpr std::uint16_t kSavedTableRecord = 17;       // the image kept in flash
inline constexpr std::uint16_t kSizeVersionRecord = 525;     // when present, the raw size-and-version reply
inline constexpr std::uint16_t kPendingTableRecord = 0xF018; // parts of a table being written
inline constexpr std::uint16_t kProgramNamesRecord = 414;    // the names block last written
inline constexpr std::uint16_t kNetworkValueRecord = 248;    // the network value request last received
inline constexpr std::uint16_t kCalculatorRecord = 0xF245;   // the reply to an instruction test
inline constexpr std::uint16_t kTestMessageRecord = 222;     // the test-message request last received
inline constexpr std::uint16_t kNetworkTableRecord = 40;     // the network variable table
inline constexpr std::uint16_t kWrcNetworkTableRecord = 41;  // the other kind of network variable table
// Bytes of the working table the device gives per read part.
inline constexpr std::size_t kTableReadPart = 1024;
inline constexpr std::uint16_t kNoEntryValue = 2;

void InstallProgramHandlers(DeviceSimulator& device);

// The device's handling of one written part (command 1018), for tests that wrap it with faults.
std::optional<SimReply> WriteTablePart(const SimFrame& request, DeviceState& state);
// The device's answer to a current-value request (247), for tests that watch the requests.
std::optional<SimReply> EntryValueRead(const SimFrame& request, DeviceState& state);

} // namespace sim

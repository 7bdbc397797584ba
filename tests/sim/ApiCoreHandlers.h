// The device's answers to the connection API's log-in, identity, password, maintenance and
// network-setting commands, from the device state. Settings are kept in DeviceState::records
// under their write command code; a read answers the record kept under its own code when the
// test put one there, else the one last written.
#pragma once

#include "DeviceSimulator.h"

#include <string>

namespace sim {

// The device firmware's password key, with which the log-in challenge and new passwords are
// enciphered.
inline constexpr const char* kDevicePasswordKey = "Tv8#kQ2m!Lp4zR7x";

// Record codes of the device state that the handlers read beside the settings.
inline constexpr std::uint16_t kFirmwareRecord = 101;     // the firmware reply text
inline constexpr std::uint16_t kAdminPassword = 116;      // plain text; absent or empty: no password
inline constexpr std::uint16_t kGuestPassword = 106;      // plain text
inline constexpr std::uint16_t kWorkingOrderRecord = 102; // the working-order text
inline constexpr std::uint16_t kUserRecord = 96;          // the last user identification received
inline constexpr std::uint16_t kModemIdentityRecord = 410; // baud rate and MSN or PIN as written
inline constexpr std::uint16_t kModemIdentityAnswer = 510; // its read; a record kept here answers as it is
inline constexpr std::uint16_t kModemTypeRecord = 0xF0A0;  // the built-in modem's type byte (default 'A')

void InstallApiCoreHandlers(DeviceSimulator& device);

// Sets a record of the device state from text.
void SetTextRecord(DeviceSimulator& device, std::uint16_t code, const std::string& text);

} // namespace sim

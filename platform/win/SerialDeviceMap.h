// Which Windows port names are serial lines and which device path each one is. "COM<n>" and
// "\\\\.\\COM<n>" (any letter case) map through the registry store,
// HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM, value "COM<n>" = device path, and default to
// /dev/ttyS<n-1>. Other names, with or without "\\\\.\\", are serial lines when they name a character
// device.
#pragma once

#include "win/WinTypes.h"

#include <string>

namespace win {

// The device path of a serial name; false when the name is no serial line.
bool SerialDevicePath(LPCSTR name, std::string& path);

} // namespace win

// Time zones from the system's time-zone database. The registry answers the key of the
// Windows time-zone list (kTimeZonesKey below HKEY_LOCAL_MACHINE) from it when the store holds
// no such key: one sub-key per zone of the database's
// zone table, named after the zone, with the values Display ("(UTC+01:00) Europe/Berlin"), Std
// (the zone's name), Dlt (its daylight abbreviation), MapID (empty), Index (its position in the
// table) and TZI (the 44-byte rule: three biases, then the standard and the daylight date in
// the day-of-week form). A key written into the store takes precedence.
#pragma once

#include "win/RegistryNode.h"
#include "win/SystemTime.h"

#include <string>
#include <vector>

#define TIME_ZONE_ID_UNKNOWN 0u
#define TIME_ZONE_ID_STANDARD 1u
#define TIME_ZONE_ID_DAYLIGHT 2u
#define TIME_ZONE_ID_INVALID 0xFFFFFFFFu

struct TIME_ZONE_INFORMATION {
    LONG Bias; // minutes, UTC = local + bias
    WCHAR StandardName[32];
    SYSTEMTIME StandardDate;
    LONG StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    LONG DaylightBias;
};
using LPTIME_ZONE_INFORMATION = TIME_ZONE_INFORMATION*;

// The local zone: the TZ variable, else the system's local-time setting. The standard name is
// the zone's name in the database ("Europe/Berlin"), as the registry's Std value has it.
DWORD GetTimeZoneInformation(LPTIME_ZONE_INFORMATION information);

namespace win {

// The path of the time-zone list below HKEY_LOCAL_MACHINE. A constant of each unit that uses it:
// the library is linked into several modules of one process, which must not each define it.
constexpr const char* kTimeZonesKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

// Whether `path`, a key of HKEY_LOCAL_MACHINE, leads to the time-zone list or lies inside it:
// other reads need not pay for the list.
bool LeadsToTimeZones(const std::vector<std::string>& path);

// Adds the database's zones to a hive of HKEY_LOCAL_MACHINE that has no time-zone list.
void AddSystemTimeZones(RegistryHive& hive);

} // namespace win

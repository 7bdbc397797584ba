// The field table of the router record, which its configuration page, the assistant's page and
// the model share: the RS-485 speeds and parity entries in the unit's order, the register value
// types, the network port's bounds and the values a page offers for an empty or unknown field.
#pragma once

#include "afx/CStringArray.h"

class CVARDORouterFields {
public:
    static constexpr const char* kDefaultPort = "502";
    static constexpr int kLowestPort = 100;
    static constexpr int kHighestPort = 64000;
    // "19200" among the speeds.
    static constexpr int kDefaultSpeedEntry = 3;
    static constexpr long kHighestSpeed = 115200;
    // "WORD", "FLOAT" and "DWORD".
    static constexpr int kValueTypes = 3;

    // "2400" to "115200".
    static void SpeedNames(CStringArray& names);
    // "None[N]", "Even[E]", "Odd[O]", "Stop[2]".
    static void ParityNames(CStringArray& names);
    static CString DefaultSpeed();
    static CString DefaultParity();
    static bool IsPortInRange(long port) { return port >= kLowestPort && port <= kHighestPort; }
    // A value type index outside the list counts as its first.
    static int ValueTypeEntry(int index) { return index >= 0 && index < kValueTypes ? index : 0; }
};

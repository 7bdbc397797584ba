// The choices of a device's Modbus slave settings that the router page of the configuration and
// the assistant's router page both offer: the RS-485 speeds and the parity entries, in the
// device's order.
#pragma once

#include "afx/CStringArray.h"

class CVARDORouterChoices {
public:
    // "2400" to "115200".
    static void SpeedNames(CStringArray& names);
    // "None[N]", "Even[E]", "Odd[O]", "Stop[2]".
    static void ParityNames(CStringArray& names);
};

// The choices of a device's Modbus slave settings that the router page of the configuration and
// the assistant's router page both offer: the RS-485 speeds and the parity entries, in the
// device's order, and how a stored text finds its entry.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"

class CComboBox;

class CVARDORouterChoices {
public:
    // "2400" to "115200".
    static void SpeedNames(CStringArray& names);
    // "None[N]", "Even[E]", "Odd[O]", "Stop[2]".
    static void ParityNames(CStringArray& names);
    // The first entry of the list that begins with `text`, ignoring case; -1 when none does.
    static int EntryBeginningWith(const CComboBox& list, const CString& text);
};

// The current values on the entry boxes of the sheet: every box of the active program read from
// the device, or every box given the value of the working table the document holds.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDODrawObject;
class IVARDOBoxValueHost;

class CVARDOBoxValueReading {
public:
    explicit CVARDOBoxValueReading(IVARDOBoxValueHost& host) : m_host(host) {}

    void UpdateForSelectedProgramCommandsValueFromDevice();
    void UpdateSelectedProgramValuesFromWorkingTable();

private:
    // The box's value text and validity; its value area repainted when the text changed.
    void ShowBoxValue(CVARDODrawObject* box, const CString& text, BOOL valid);

    IVARDOBoxValueHost& m_host;
};

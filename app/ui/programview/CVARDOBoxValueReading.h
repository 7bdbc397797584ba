// The current values on the entry boxes of the sheet: every box of the active program read from
// the device, or every box given the value of the working table the document holds.
#pragma once

#include "afx/CString.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "win/WinTypes.h"

class CVARDODrawObject;
class IVARDOBoxValueHost;

class CVARDOBoxValueReading {
public:
    // `connected` is the view's connected device, read at each use: a reading stops when it
    // changes.
    CVARDOBoxValueReading(IVARDOBoxValueHost& host, const NYXAutoRelease<CVARDOTroviBox>& connected)
        : m_host(host), m_connectedDevice(connected) {}

    void UpdateForSelectedProgramCommandsValueFromDevice();
    void UpdateSelectedProgramValuesFromWorkingTable();

private:
    // The box's value text and validity; its value area repainted when the text changed.
    void ShowBoxValue(CVARDODrawObject* box, const CString& text, BOOL valid);

    IVARDOBoxValueHost& m_host;
    const NYXAutoRelease<CVARDOTroviBox>& m_connectedDevice;
};

// The scans that run in the connected device: the M-Bus scan, its automatic repetition and search
// options, and the heat-cost-allocator scan of a ZAV gateway. They only start them; the menu
// handlers of the main frame tell the user.
#pragma once

#include "app/ui/readout/IVARDOReadoutHost.h"

class CVARDODeviceScans {
public:
    explicit CVARDODeviceScans(IVARDOReadoutHost& host) : m_host(host) {}

    BOOL StartMBusDeviceScan();
    BOOL StartZUZDeviceScan();
    BOOL SetAutoMBusDeviceScan(int on);
    // 1 or 0 into `state`, only when the device answered.
    BOOL GetStateAutoMBusDeviceScan(int* state);
    // The M-Bus search options dialog, in its range, written back on OK.
    void OnExtrasMbusscanoptionen();

private:
    // The document's connection while a device is connected; none after "<operation> - Invalid
    // connection" without one.
    CComPtr<IVardoConnection> DeviceConnection(const char* operation);

    IVARDOReadoutHost& m_host;
};

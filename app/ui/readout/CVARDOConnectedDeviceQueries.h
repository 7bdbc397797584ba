// Questions about the connected device and the programs being edited: how many days a memory
// lasts for the programs' logging, whether the device's firmware text holds a feature's letters,
// whether the trend logging command is open to the user, what the connection is and whether a
// device is reached through it; and the device a quick connection takes becoming the connected
// one.
#pragma once

#include "app/device/CVARDOReadoutStep.h"
#include "app/ui/readout/IVARDOReadoutHost.h"

class CCmdUI;
class IVARDOViewsFrame;

class CVARDOConnectedDeviceQueries : public CVARDOReadoutStep {
public:
    // `frame` knows the connection's time and configures a quick connection; null without one.
    CVARDOConnectedDeviceQueries(IVARDOReadoutHost& host, IVARDOViewsFrame* frame)
        : CVARDOReadoutStep(host), m_sheets(host), m_frame(frame) {}

    BOOL CalculateEstimatedFlashMemoryInDays(float* memory, double* days, CComPtr<IWorkingTableSet>& set);
    bool ConnectedDeviceFirmwareTextContains(const CString& text);
    void OnUpdateWeblogDatapoints(CCmdUI* pCmdUI);
    BOOL GetConnectionAttributes(CString& hostName, CString& macAddress, CString& activeIp, CString& kindText,
                                 CString& connectTime);
    BOOL SetQuickConnectedDevice(NYXAutoRelease<CVARDOTroviBox> device);
    BOOL IsSubDeviceConnected(CString strDeviceId);
    BOOL SaveToOPCServerFileConnectedTrovibox();

private:
    IVARDOReadoutHost& m_sheets;
    IVARDOViewsFrame* m_frame;
};

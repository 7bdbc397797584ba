// The page of the connected device's TCP/IP targets: three addresses with port and name. Applied
// to the device and copied into every workspace device with the same MAC address; a device of
// firmware 1200 or lower has no such targets.
#pragma once

#include "app/model/CVARDOTcpIpTargets.h"
#include "app/ui/pages/config/CVARDOTargetsPropPage.h"

class CVARDOTcpIpTargetsPropPage : public CVARDOTargetsPropPage<CVARDOTcpIpTargetsPropPage, CVARDOTcpIpTargets,
                                                                &CVARDOConfigurationCollection::GetTcpIpTargets> {
    friend CVARDOTargetsPropPage;
    DECLARE_DYNCREATE(CVARDOTcpIpTargetsPropPage)
public:
    CVARDOTcpIpTargetsPropPage();

    // The page protocol of the configuration form view.
    BOOL EmptyPage();
    BOOL UpdateEditField();

protected:
    BOOL Initialize();
    BOOL InitValues();
    void TargetsRead();
    void OnButtonFill();

    DECLARE_MESSAGE_MAP()
};

// The page of the connected device's TCP/IP targets: three addresses with port and name. Applied
// to the device and copied into every workspace device with the same MAC address; a device of
// firmware 1200 or lower has no such targets.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDOTcpIpTargets;

class CVARDOTcpIpTargetsPropPage : public CVARDOConfigBasePropPage {
    DECLARE_DYNCREATE(CVARDOTcpIpTargetsPropPage)
public:
    CVARDOTcpIpTargetsPropPage();
    ~CVARDOTcpIpTargetsPropPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // The page protocol of the configuration form view.
    BOOL UpdateActive();
    BOOL ResetActive();
    BOOL EmptyPage();
    BOOL UpdateEditField();

    BOOL m_bInitialized = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL InitValues();
    void TargetsRead();
    void OnEditChange(UINT id);
    void OnButtonRead();
    void OnButtonFill();

    CVARDOTcpIpTargets* m_pTargets = nullptr;

    DECLARE_MESSAGE_MAP()
};

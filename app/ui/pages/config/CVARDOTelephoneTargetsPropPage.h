// The page of the connected device's telephone targets: three numbers with names, the SMS gateway
// and the SMS protocol. Applied to the device and copied into every workspace device with the
// same MAC address; a device of firmware 1200 or lower has no such targets.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDOTelephoneTargets;

class CVARDOTelephoneTargetsPropPage : public CVARDOConfigBasePropPage {
    DECLARE_DYNCREATE(CVARDOTelephoneTargetsPropPage)
public:
    CVARDOTelephoneTargetsPropPage();
    ~CVARDOTelephoneTargetsPropPage() override;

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
    void OnChangeEditGateway();
    void OnEditchangeComboProtocol();
    void OnButtonRead();
    void OnButtonFill();
    void OnButtonHelp();

    CVARDOTelephoneTargets* m_pTargets = nullptr;
    CString m_strGateway;
    CString m_strProtocol;

    DECLARE_MESSAGE_MAP()
};

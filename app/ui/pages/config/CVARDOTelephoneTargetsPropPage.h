// The page of the connected device's telephone targets: three numbers with names, the SMS gateway
// and the SMS protocol. Applied to the device and copied into every workspace device with the
// same MAC address; a device of firmware 1200 or lower has no such targets.
#pragma once

#include "app/model/CVARDOTelephoneTargets.h"
#include "app/ui/pages/config/CVARDOTargetsPropPage.h"

class CVARDOTelephoneTargetsPropPage
    : public CVARDOTargetsPropPage<CVARDOTelephoneTargetsPropPage, CVARDOTelephoneTargets,
                                   &CVARDOConfigurationCollection::GetTelephoneTargets> {
    friend CVARDOTargetsPropPage;
    DECLARE_DYNCREATE(CVARDOTelephoneTargetsPropPage)
public:
    CVARDOTelephoneTargetsPropPage();

    // The page protocol of the configuration form view.
    BOOL EmptyPage();
    BOOL UpdateEditField();

protected:
    BOOL Initialize();
    BOOL InitValues();
    void TargetsRead();
    void OnChangeEditGateway();
    void OnEditchangeComboProtocol();
    void OnButtonFill();
    void OnButtonHelp();

    CString m_strGateway;
    CString m_strProtocol;

    DECLARE_MESSAGE_MAP()
};

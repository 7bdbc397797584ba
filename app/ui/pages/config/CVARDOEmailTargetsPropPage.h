// The page of the connected device's e-mail targets: three recipients with their EMS-format
// switches, and the mail account the device sends with. Applied to the device and copied into
// every workspace device with the same MAC address.
#pragma once

#include "app/model/CVARDOEmailTargets.h"
#include "app/ui/pages/config/CVARDOTargetsPropPage.h"

#include "afxwin/controls/CComboBox.h"

class CVARDOEmailTargetsPropPage : public CVARDOTargetsPropPage<CVARDOEmailTargetsPropPage, CVARDOEmailTargets,
                                                                &CVARDOConfigurationCollection::GetEmailTargets> {
    friend CVARDOTargetsPropPage;
    DECLARE_DYNCREATE(CVARDOEmailTargetsPropPage)
public:
    CVARDOEmailTargetsPropPage();

    // The page protocol of the configuration form view.
    BOOL EmptyPage();
    BOOL UpdateEditField();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL InitValues();
    void TargetsRead();
    void FillLanguages();
    void OnLanguageChange();
    void OnFormatClicked(UINT id);
    void OnButtonFill();
    void OnButtonHelp();
    void OnDestroy();

    CStringArray m_languages;
    CComboBox m_languageList;

    DECLARE_MESSAGE_MAP()
};

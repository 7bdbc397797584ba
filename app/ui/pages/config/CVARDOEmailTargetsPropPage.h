// The page of the connected device's e-mail targets: three recipients with their EMS-format
// switches, and the mail account the device sends with. Applied to the device and copied into
// every workspace device with the same MAC address.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"

#include "afxwin/controls/CComboBox.h"

class CVARDOEmailTargets;

class CVARDOEmailTargetsPropPage : public CVARDOConfigBasePropPage {
    DECLARE_DYNCREATE(CVARDOEmailTargetsPropPage)
public:
    CVARDOEmailTargetsPropPage();
    ~CVARDOEmailTargetsPropPage() override;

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
    void FillLanguages();
    void OnEditChange(UINT id);
    void OnLanguageChange();
    void OnFormatClicked(UINT id);
    void OnButtonRead();
    void OnButtonFill();
    void OnButtonHelp();
    void OnDestroy();

    CVARDOEmailTargets* m_pTargets = nullptr;
    CStringArray m_languages;
    CComboBox m_languageList;

    DECLARE_MESSAGE_MAP()
};

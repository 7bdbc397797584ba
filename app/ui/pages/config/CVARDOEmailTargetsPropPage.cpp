#include "app/ui/pages/config/CVARDOEmailTargetsPropPage.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/ViewRead.h"
#include "app/ui/pages/config/PageTextFields.h"

#include "afxwin/dialogs/CDataExchange.h"

IMPLEMENT_DYNCREATE(CVARDOEmailTargetsPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOEmailTargetsPropPage, CVARDOConfigBasePropPage)
ON_CONTROL_RANGE(EN_CHANGE, IDC_VARDO_EMAIL_LOGIN, IDC_VARDO_EMAIL_TO3, OnEditChange)
ON_CBN_SELCHANGE(IDC_VARDO_EMAIL_LANGUAGE, OnLanguageChange)
ON_CONTROL_RANGE(BN_CLICKED, IDC_VARDO_EMAIL_EMS1, IDC_VARDO_EMAIL_EMS3, OnFormatClicked)
ON_BN_CLICKED(IDC_VARDO_EMAIL_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_EMAIL_APPLY, OnButtonFill)
ON_BN_CLICKED(IDC_VARDO_EMAIL_HELP, OnButtonHelp)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const PageTextField<CVARDOEmailTargets> kEmailFields[] = {
    {IDC_VARDO_EMAIL_TO1, &CVARDOEmailTargets::GetEmailTo1, &CVARDOEmailTargets::SetEmailTo1},
    {IDC_VARDO_EMAIL_TO2, &CVARDOEmailTargets::GetEmailTo2, &CVARDOEmailTargets::SetEmailTo2},
    {IDC_VARDO_EMAIL_TO3, &CVARDOEmailTargets::GetEmailTo3, &CVARDOEmailTargets::SetEmailTo3},
    {IDC_VARDO_EMAIL_LOGIN, &CVARDOEmailTargets::GetLoginName, &CVARDOEmailTargets::SetLoginName},
    {IDC_VARDO_EMAIL_PASSWORD, &CVARDOEmailTargets::GetLoginPassword, &CVARDOEmailTargets::SetLoginPassword},
    {IDC_VARDO_EMAIL_SERVER, &CVARDOEmailTargets::GetLoginServer, &CVARDOEmailTargets::SetLoginServer},
    {IDC_VARDO_EMAIL_FROM, &CVARDOEmailTargets::GetEmailFrom, &CVARDOEmailTargets::SetEmailFrom},
};
constexpr int kEmsBoxes[] = {IDC_VARDO_EMAIL_EMS1, IDC_VARDO_EMAIL_EMS2, IDC_VARDO_EMAIL_EMS3};
// The EMS format exists from this firmware number on.
constexpr int kEmsFirmware = 2503;
// The input limits: the addresses, the login name and the sender; the password.
constexpr int kEmailTextLimit = 51;
constexpr int kEmailPasswordLimit = 14;

} // namespace

CVARDOEmailTargetsPropPage::CVARDOEmailTargetsPropPage()
    : CVARDOTargetsPropPage(IDD_VARDO_EMAIL_TARGETS_PAGE, "CVARDOEmailTargetsPropPage", "Failed to get email targets",
                            false) {}

void CVARDOEmailTargetsPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_EMAIL_LANGUAGE, m_languageList);
    for (int id :
         {IDC_VARDO_EMAIL_TO1, IDC_VARDO_EMAIL_TO2, IDC_VARDO_EMAIL_TO3, IDC_VARDO_EMAIL_LOGIN, IDC_VARDO_EMAIL_FROM})
        SendDlgItemMessage(id, EM_LIMITTEXT, kEmailTextLimit, 0);
    SendDlgItemMessage(IDC_VARDO_EMAIL_PASSWORD, EM_LIMITTEXT, kEmailPasswordLimit, 0);
}

void CVARDOEmailTargetsPropPage::FillLanguages() {
    CVARDOComboTexts::Fill(m_languageList, m_languages);
}

BOOL CVARDOEmailTargetsPropPage::Initialize() {
    return vardo::Guarded("CVARDOEmailTargetsPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bInitialized = FALSE;
        m_languages.RemoveAll();
        m_languages.Add(vardo::LoadText(IDS_VARDO_LANGUAGE_GERMAN));
        m_languages.Add(vardo::LoadText(IDS_VARDO_LANGUAGE_ENGLISH));
        for (const auto& field : kEmailFields)
            EnableControls({field.id}, TRUE);
        EnableControls({IDC_VARDO_EMAIL_LANGUAGE, IDC_VARDO_EMAIL_READ, IDC_VARDO_EMAIL_APPLY}, TRUE);
        for (int box : kEmsBoxes)
            EnableControls({box}, ConnectedFirmware() >= kEmsFirmware);
        return TRUE;
    });
}

void CVARDOEmailTargetsPropPage::TargetsRead() {
    vardo::ViewRead(m_pView, &IVARDOProgramView::GetFromConnectedDeviceEmailTargets,
                    "CVARDOEmailTargetsPropPage::TargetsRead", "Failed to get email targets");
}

BOOL CVARDOEmailTargetsPropPage::InitValues() {
    return vardo::Guarded("CVARDOEmailTargetsPropPage::InitValues", FALSE, [&]() -> BOOL {
        if (m_bInitialized)
            return TRUE;
        if (!TargetsAtHand())
            return FALSE;
        const CVARDOEmailTargets& targets = *m_pTargets;
        ShowPageTextFields(*this, targets, kEmailFields);
        FillLanguages();
        const CString language = targets.GetLanguage();
        m_languageList.SetCurSel(language.CompareNoCase(m_languages[0]) == 0   ? 0
                                 : language.CompareNoCase(m_languages[1]) == 0 ? 1
                                                                               : -1);
        for (int bit = 0; bit < 3; ++bit)
            CheckDlgButton(kEmsBoxes[bit], (targets.GetFormats() >> bit) & 1 ? BST_CHECKED : BST_UNCHECKED);
        EnableControls({IDC_VARDO_EMAIL_LANGUAGE, IDC_VARDO_EMAIL_READ}, TRUE);
        EnableControls({IDC_VARDO_EMAIL_APPLY}, !IsGuestAccess());
        m_bInitialized = TRUE;
        m_bModified = FALSE;
        return TRUE;
    });
}

BOOL CVARDOEmailTargetsPropPage::EmptyPage() {
    return vardo::Guarded("CVARDOEmailTargetsPropPage::EmptyPage", FALSE, [&]() -> BOOL {
        ClearPageTextFields(*this, kEmailFields, FALSE);
        m_languageList.ResetContent();
        EnableControls({IDC_VARDO_EMAIL_LANGUAGE, IDC_VARDO_EMAIL_EMS1, IDC_VARDO_EMAIL_EMS2, IDC_VARDO_EMAIL_EMS3,
                        IDC_VARDO_EMAIL_READ, IDC_VARDO_EMAIL_APPLY},
                       FALSE);
        m_bInitialized = FALSE;
        m_bModified = FALSE;
        return TRUE;
    });
}

void CVARDOEmailTargetsPropPage::OnLanguageChange() {
    if (m_bInitialized)
        m_bModified = TRUE;
}

void CVARDOEmailTargetsPropPage::OnFormatClicked(UINT) {
    m_bModified = TRUE;
}

BOOL CVARDOEmailTargetsPropPage::UpdateEditField() {
    return vardo::Guarded("CVARDOEmailTargetsPropPage::UpdateEditField", FALSE, [&]() -> BOOL {
        if (!m_bModified || m_pTargets == nullptr)
            return FALSE;
        CVARDOEmailTargets& targets = *m_pTargets;
        StorePageTextFields(*this, targets, kEmailFields);
        CString language;
        if (m_languageList.GetCurSel() >= 0)
            m_languageList.GetLBText(m_languageList.GetCurSel(), language);
        targets.SetLanguage(language);
        int formats = 0;
        for (int bit = 0; bit < 3; ++bit)
            formats |= IsDlgButtonChecked(kEmsBoxes[bit]) == BST_CHECKED ? 1 << bit : 0;
        targets.SetFormats(formats);
        return TRUE;
    });
}

void CVARDOEmailTargetsPropPage::OnButtonFill() {
    FillTargets(&IVARDODocument::SetEmailTargetsForConnectedDevice,
                &IVARDODocument::SetForAllDevicesWithMacEmailTargets);
}

void CVARDOEmailTargetsPropPage::OnButtonHelp() {
    vardo::Guarded("CVARDOEmailTargetsPropPage::OnButtonHelp", [&] { ShowHelpTopic("EmailSecurity.htm"); });
}

void CVARDOEmailTargetsPropPage::OnDestroy() {
    vardo::Guarded("CVARDOEmailTargetsPropPage::OnDestroy", [&] { m_languages.RemoveAll(); });
    CVARDOConfigBasePropPage::OnDestroy();
}

#include "app/ui/assistant/CVARDOEditPasswordPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOPassword.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"

struct CVARDOEditPasswordPropPage::Pair {
    CButton& check;
    CEdit& first;
    CEdit& second;
    CString& text;
    CString& repeat;
    CVARDOPassword& record;
    UINT mismatchText;
    UINT mismatchButton;
    UINT switchOffText;
    HRESULT (IVardoConnection::*send)(BSTR, VARIANT*);
    const char* refusal;
};

IMPLEMENT_DYNCREATE(CVARDOEditPasswordPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditPasswordPropPage, CVARDOAssistantDevicePage)
ON_EN_CHANGE(IDC_VARDO_NEW_PASSWORD, OnChangeEditPassword)
ON_EN_CHANGE(IDC_VARDO_NEW_PASSWORD_REPEAT, OnChangeEditPasswordRepeat)
ON_EN_CHANGE(IDC_VARDO_NEW_GUEST_PASSWORD, OnChangeEditGuestPassword)
ON_EN_CHANGE(IDC_VARDO_NEW_GUEST_PASSWORD_REPEAT, OnChangeEditGuestPasswordRepeat)
ON_BN_CLICKED(IDC_VARDO_NEW_PASSWORD_CHECK, OnCheckNewPassword)
ON_BN_CLICKED(IDC_VARDO_NEW_GUEST_PASSWORD_CHECK, OnCheckNewGuestPassword)
END_MESSAGE_MAP()

CVARDOEditPasswordPropPage::CVARDOEditPasswordPropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditPasswordPropPage)) {}

void CVARDOEditPasswordPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantDevicePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_NEW_PASSWORD, m_editPassword);
    DDX_Control(pDX, IDC_VARDO_NEW_PASSWORD_REPEAT, m_editPasswordRepeat);
    DDX_Control(pDX, IDC_VARDO_NEW_GUEST_PASSWORD, m_editGuestPassword);
    DDX_Control(pDX, IDC_VARDO_NEW_GUEST_PASSWORD_REPEAT, m_editGuestPasswordRepeat);
    DDX_Control(pDX, IDC_VARDO_NEW_PASSWORD_CHECK, m_checkNewPassword);
    DDX_Control(pDX, IDC_VARDO_NEW_GUEST_PASSWORD_CHECK, m_checkNewGuestPassword);
}

BOOL CVARDOEditPasswordPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        if (!InitializeCommon(false))
            return FALSE;
        CVARDOConfigurationCollection* configuration = m_device->GetConfigurationCollection();
        if (!Kept(m_pPassword, configuration->GetPassword(), "Failed to get password"))
            return FALSE;
        if (!Kept(m_pGuestPassword, configuration->GetGuestPassword(), "Failed to get guest password"))
            return FALSE;
        return TRUE;
    });
}

BOOL CVARDOEditPasswordPropPage::OnInitDialog() {
    if (!CVARDOAssistantDevicePage::OnInitDialog())
        return FALSE;
    return vardo::Guarded(Where("OnInitDialog"), FALSE, [&]() -> BOOL {
        m_checkNewPassword.SetCheck(BST_UNCHECKED);
        m_checkNewGuestPassword.SetCheck(BST_UNCHECKED);
        EnablePair(m_checkNewPassword, m_editPassword, m_editPasswordRepeat);
        EnablePair(m_checkNewGuestPassword, m_editGuestPassword, m_editGuestPasswordRepeat);
        return TRUE;
    });
}

void CVARDOEditPasswordPropPage::AnchorControls() {
    AddAnchor(IDC_VARDO_NEW_PASSWORD_CHECK, AnchorTopLeft);
    AddAnchor(IDC_VARDO_NEW_GUEST_PASSWORD_CHECK, AnchorTopLeft);
    for (UINT id : {IDC_VARDO_NEW_PASSWORD, IDC_VARDO_NEW_PASSWORD_REPEAT, IDC_VARDO_NEW_GUEST_PASSWORD,
                    IDC_VARDO_NEW_GUEST_PASSWORD_REPEAT})
        AddAnchor(id, AnchorTopLeft, AnchorTopRight);
}

void CVARDOEditPasswordPropPage::EnablePair(CButton& check, CEdit& first, CEdit& second) {
    const BOOL on = check.GetCheck() == BST_CHECKED;
    first.EnableWindow(on);
    second.EnableWindow(on);
}

void CVARDOEditPasswordPropPage::ReadEdits() {
    m_editPassword.GetWindowText(m_strPassword);
    m_editPasswordRepeat.GetWindowText(m_strPasswordRepeat);
    m_editGuestPassword.GetWindowText(m_strGuestPassword);
    m_editGuestPasswordRepeat.GetWindowText(m_strGuestPasswordRepeat);
}

void CVARDOEditPasswordPropPage::OnChangeEditPassword() {
    m_editPassword.GetWindowText(m_strPassword);
}

void CVARDOEditPasswordPropPage::OnChangeEditPasswordRepeat() {
    m_editPasswordRepeat.GetWindowText(m_strPasswordRepeat);
}

void CVARDOEditPasswordPropPage::OnChangeEditGuestPassword() {
    m_editGuestPassword.GetWindowText(m_strGuestPassword);
}

void CVARDOEditPasswordPropPage::OnChangeEditGuestPasswordRepeat() {
    m_editGuestPasswordRepeat.GetWindowText(m_strGuestPasswordRepeat);
}

void CVARDOEditPasswordPropPage::OnCheckNewPassword() {
    vardo::Guarded(Where("OnCheckNewPassword"), [&] {
        EnablePair(m_checkNewPassword, m_editPassword, m_editPasswordRepeat);
        RefreshFillButton();
    });
}

void CVARDOEditPasswordPropPage::OnCheckNewGuestPassword() {
    vardo::Guarded(Where("OnCheckNewGuestPassword"), [&] {
        EnablePair(m_checkNewGuestPassword, m_editGuestPassword, m_editGuestPasswordRepeat);
        RefreshFillButton();
    });
}

BOOL CVARDOEditPasswordPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        if (m_editPassword.GetSafeHwnd() == nullptr)
            return FALSE;
        ReadEdits();
        return m_checkNewPassword.GetCheck() == BST_CHECKED || m_checkNewGuestPassword.GetCheck() == BST_CHECKED;
    });
}

// Leaving the page stores no password: a password reaches its record only when the device took
// it, so the workspace never holds one the device lacks.
bool CVARDOEditPasswordPropPage::PassesCheck() {
    if (m_pPassword == nullptr || m_pGuestPassword == nullptr)
        return false;
    return m_strPassword == m_strPasswordRepeat && m_strGuestPassword == m_strGuestPasswordRepeat;
}

bool CVARDOEditPasswordPropPage::ApplyPair(const Pair& pair, bool& refused) {
    pair.first.GetWindowText(pair.text);
    pair.second.GetWindowText(pair.repeat);
    if (pair.text != pair.repeat) {
        CVARDOMessageDlg message(this);
        message.m_strText = Text(pair.mismatchText);
        message.m_bShowOk = FALSE;
        message.m_strCancelText = Text(pair.mismatchButton);
        message.DoModal();
        return false;
    }
    if (pair.text.IsEmpty() && !IVARDOProgramView::AskYesNo(pair.switchOffText, this))
        return false;
    CComBSTR password(pair.text);
    CComVariant result;
    com::ThrowIfFailed((m_pConnection.p->*pair.send)(password, &result));
    if (!m_variant.ToBool(result)) {
        LogFailureAt("ApplyPageProperty", pair.refusal);
        refused = true;
        return false;
    }
    pair.record.SetPassword(pair.text);
    pair.check.SetCheck(BST_UNCHECKED);
    EnablePair(pair.check, pair.first, pair.second);
    return true;
}

// A pair that does not match shows its message and is not applied; the other pair still is,
// unless the device refused the first. TRUE only when every ticked pair reached the device.
BOOL CVARDOEditPasswordPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(m_pPassword != nullptr && m_pGuestPassword != nullptr && m_pConnection != nullptr,
                       "ApplyPageProperty", "No password records or connection"))
            return FALSE;
        const Pair pairs[] = {{m_checkNewPassword, m_editPassword, m_editPasswordRepeat, m_strPassword,
                               m_strPasswordRepeat, *m_pPassword, IDS_VARDO_PASSWORD_INVALID, IDS_VARDO_OK,
                               IDS_VARDO_SWITCH_OFF_LOGIN_QUESTION, &IVardoConnection::SetPass, "Failed to set password"},
                              {m_checkNewGuestPassword, m_editGuestPassword, m_editGuestPasswordRepeat,
                               m_strGuestPassword, m_strGuestPasswordRepeat, *m_pGuestPassword,
                               IDS_VARDO_GUEST_PASSWORD_INVALID, IDS_VARDO_QUIT, IDS_VARDO_SWITCH_OFF_GUEST_LOGIN_QUESTION,
                               &IVardoConnection::SetGuestPass, "Failed to set guest password"}};
        bool applied = true;
        for (const Pair& pair : pairs) {
            if (pair.check.GetCheck() != BST_CHECKED)
                continue;
            bool refused = false;
            applied = ApplyPair(pair, refused) && applied;
            if (refused)
                return FALSE;
        }
        return applied ? TRUE : FALSE;
    });
}

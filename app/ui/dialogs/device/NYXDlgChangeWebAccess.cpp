#include "app/ui/dialogs/device/NYXDlgChangeWebAccess.h"

#include "app/core/CVARDOComValues.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

namespace {

constexpr int kUserNameLength = 16;
constexpr int kWebPasswordLength = 14;
constexpr const char* kPasswordPlaceholder = "------";
constexpr const char* kConfirmationPlaceholder = "++++++";
// "Keine Rechte", "Lesen", "Lesen und Schreiben": the access right is the index.
constexpr UINT kAccessNames[] = {IDS_VARDO_WEB_ACCESS_NONE, IDS_VARDO_WEB_ACCESS_READ, IDS_VARDO_WEB_ACCESS_READ_WRITE};
constexpr int kNoRights = 0;

} // namespace

BEGIN_MESSAGE_MAP(NYXDlgChangeWebAccess, CDialog)
ON_EN_CHANGE(IDC_NYX_WEB_USER_NAME, OnChangeUserName)
ON_EN_CHANGE(IDC_NYX_WEB_PASSWORD, OnChangePassword)
ON_EN_CHANGE(IDC_NYX_WEB_CONFIRMATION, OnChangeConfirmation)
END_MESSAGE_MAP()

NYXDlgChangeWebAccess::NYXDlgChangeWebAccess(CComPtr<IVardoConnection> connection, CWnd* pParent)
    : CDialog(IDD_NYX_CHANGE_WEB_ACCESS_DLG, pParent), m_strPassword(kPasswordPlaceholder),
      m_strConfirmation(kConfirmationPlaceholder), m_pConnection(connection) {}

CString NYXDlgChangeWebAccess::PasswordToSend(int access, bool edited, const CString& typed, const CString& device) {
    if (access == kNoRights)
        return CString();
    return edited ? typed : device;
}

void NYXDlgChangeWebAccess::OnChangePassword() {
    ReadPasswords(IDC_NYX_WEB_PASSWORD);
}

void NYXDlgChangeWebAccess::OnChangeConfirmation() {
    ReadPasswords(IDC_NYX_WEB_CONFIRMATION);
}

void NYXDlgChangeWebAccess::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_WEB_USER_NAME, m_userNameEdit);
    DDX_Control(pDX, IDC_NYX_WEB_PASSWORD, m_passwordEdit);
    DDX_Control(pDX, IDC_NYX_WEB_CONFIRMATION, m_confirmationEdit);
    DDX_Control(pDX, IDC_NYX_WEB_ACCESS, m_accessList);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Text(pDX, IDC_NYX_WEB_USER_NAME, m_strUserName);
    DDX_Text(pDX, IDC_NYX_WEB_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_NYX_WEB_CONFIRMATION, m_strConfirmation);
}

BOOL NYXDlgChangeWebAccess::OnInitDialog() {
    ReadWebUser();
    CDialog::OnInitDialog();
    m_userNameEdit.LimitText(kUserNameLength);
    m_passwordEdit.LimitText(kWebPasswordLength);
    m_confirmationEdit.LimitText(kWebPasswordLength);
    CVARDOComboTexts::Fill(m_accessList, kAccessNames);
    // An access of 3 has no entry: nothing is selected, and the device's value goes back unchanged.
    m_accessList.SetCurSel(m_nDeviceAccess);
    m_bShown = true;
    return TRUE;
}

void NYXDlgChangeWebAccess::ReadWebUser() {
    if (!m_pConnection)
        return;
    try {
        CComBSTR name, password;
        CComVariant access, result;
        com::ThrowIfFailed(m_pConnection->GetWebUser(&name, &password, &access, &result));
        if (!CVARDOComValues::Flag(result))
            return;
        CComVariant number;
        com::ThrowIfFailed(number.ChangeType(VT_I4, &access));
        m_strUserName = m_strDeviceUserName = com::Cp1252FromBstr(name).c_str();
        m_strDevicePassword = com::Cp1252FromBstr(password).c_str();
        m_bPasswordEdited = false;
        m_nDeviceAccess = static_cast<int>(number.lVal);
    } catch (const _com_error& error) {
        vardo::LogFailure(CString("NYXDlgChangeWebAccess::OnInitDialog - ") + error.ErrorMessage());
    }
}

void NYXDlgChangeWebAccess::OnChangeUserName() {
    if (m_bShown && !UpdateData(TRUE))
        m_userNameEdit.SetFocus();
}

void NYXDlgChangeWebAccess::ReadPasswords(int changedField) {
    if (!m_bShown)
        return;
    if (!UpdateData(TRUE)) {
        if (CWnd* field = GetDlgItem(changedField))
            field->SetFocus();
        return;
    }
    m_okButton.EnableWindow(m_strPassword == m_strConfirmation);
    m_bPasswordEdited = true;
}

int NYXDlgChangeWebAccess::SelectedAccess() {
    const int selected = m_accessList.GetCurSel();
    return selected == CB_ERR ? m_nDeviceAccess : selected;
}

// The dialog closes first; a write the device refused or that failed is then shown, which the
// user learnt nothing of before.
void NYXDlgChangeWebAccess::OnOK() {
    UpdateData(TRUE);
    const int access = SelectedAccess();
    EndDialog(IDOK);
    const CString password = PasswordToSend(access, m_bPasswordEdited, m_strPassword, m_strDevicePassword);
    if (password == m_strDevicePassword && m_strUserName == m_strDeviceUserName && access == m_nDeviceAccess)
        return;
    if (WriteWebUser(password, access))
        return;
    IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_WEB_ACCESS_NOT_CHANGED));
}

bool NYXDlgChangeWebAccess::WriteWebUser(const CString& password, int access) {
    if (!m_pConnection)
        return false;
    return vardo::Guarded("NYXDlgChangeWebAccess::OnOK", false, [&] {
        CComVariant result;
        com::ThrowIfFailed(m_pConnection->SetWebUser(CComBSTR(m_strUserName.GetString()),
                                                     CComBSTR(password.GetString()),
                                                     CComVariant(static_cast<BYTE>(access)), &result));
        return CVARDOComValues::Flag(result);
    });
}

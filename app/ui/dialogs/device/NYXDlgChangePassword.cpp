#include "app/ui/dialogs/device/NYXDlgChangePassword.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"

namespace {

constexpr int kPasswordLength = 14;

} // namespace

BEGIN_MESSAGE_MAP(NYXDlgChangePassword, CDialog)
ON_EN_CHANGE(IDC_NYX_NEW_PASSWORD, OnChangeNewPassword)
ON_EN_CHANGE(IDC_NYX_PASSWORD_CONFIRMATION, OnChangeConfirmation)
END_MESSAGE_MAP()

NYXDlgChangePassword::NYXDlgChangePassword(const CString& caption, CWnd* pParent)
    : NYXDlgChangePassword(false, caption, pParent) {}

NYXDlgChangePassword::NYXDlgChangePassword(bool administrator, const CString& caption, CWnd* pParent)
    : CDialog(IDD_NYX_CHANGE_PASSWORD_DLG, pParent), m_strCaption(caption), m_bAdministrator(administrator) {}

void NYXDlgChangePassword::OnChangeNewPassword() {
    ReadEntries(IDC_NYX_NEW_PASSWORD);
}

void NYXDlgChangePassword::OnChangeConfirmation() {
    ReadEntries(IDC_NYX_PASSWORD_CONFIRMATION);
}

void NYXDlgChangePassword::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_okButton);
    // The lengths are checked when the fields are read, not limited as they are filled: a longer
    // entry brings the framework's message and the focus back into its field.
    DDX_Text(pDX, IDC_NYX_NEW_PASSWORD, m_strNewPassword);
    if (pDX->m_bSaveAndValidate)
        DDV_MaxChars(pDX, m_strNewPassword, kPasswordLength);
    DDX_Text(pDX, IDC_NYX_PASSWORD_CONFIRMATION, m_strConfirmation);
    if (pDX->m_bSaveAndValidate)
        DDV_MaxChars(pDX, m_strConfirmation, kPasswordLength);
}

BOOL NYXDlgChangePassword::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    return TRUE;
}

// Letter case counts: OK only for two equal entries.
void NYXDlgChangePassword::ReadEntries(int changedField) {
    if (!UpdateData(TRUE)) {
        if (CWnd* field = GetDlgItem(changedField))
            field->SetFocus();
        return;
    }
    m_okButton.EnableWindow(m_strNewPassword == m_strConfirmation);
}

void NYXDlgChangePassword::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_strNewPassword.IsEmpty() &&
        !IVARDOProgramView::AskYesNo(m_bAdministrator ? IDS_VARDO_EMPTY_FIELDS_END_PASSWORD_PROTECTION
                                                      : IDS_VARDO_EMPTY_FIELDS_END_GUEST_ACCESS,
                                     this))
        return;
    EndDialog(IDOK);
}

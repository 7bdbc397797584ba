#include "app/ui/dialogs/connection/CVARDOTroviboxNameDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOTroviboxNameDlg, CVARDOBaseDlg)
ON_EN_CHANGE(IDC_VARDO_TROVIBOX_NAME, OnChangeEditTroviboxName)
END_MESSAGE_MAP()

CVARDOTroviboxNameDlg::CVARDOTroviboxNameDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_TROVIBOX_NAME_DLG, pParent) {}

void CVARDOTroviboxNameDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_TROVIBOX_NAME, m_strName);
}

BOOL CVARDOTroviboxNameDlg::OnInitDialog() {
    const BOOL done = vardo::Guarded("CVARDOTroviboxNameDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CDialog::OnInitDialog();
        if (!m_name.SubclassDlgItem(IDC_VARDO_TROVIBOX_NAME, this, EDT_IDENT))
            return FALSE;
        m_name.LimitText(kMaxNameChars);
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(!m_strName.IsEmpty());
        m_name.SetFocus();
        m_name.SetSel(0, -1);
        return TRUE;
    });
    if (!done) {
        vardo::LogFailure("CVARDOTroviboxNameDlg::OnInitDialog - Failed to initialise dialog");
        return FALSE;
    }
    return FALSE; // the focus is on the name
}

void CVARDOTroviboxNameDlg::OnChangeEditTroviboxName() {
    vardo::Guarded("CVARDOTroviboxNameDlg::OnChangeEditTroviboxName", [&] {
        GetDlgItemText(IDC_VARDO_TROVIBOX_NAME, m_strName);
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(!m_strName.IsEmpty());
    });
}

void CVARDOTroviboxNameDlg::OnOK() {
    GetDlgItemText(IDC_VARDO_TROVIBOX_NAME, m_strName);
    CDialog::OnOK();
}

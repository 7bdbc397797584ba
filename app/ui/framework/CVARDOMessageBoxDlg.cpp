#include "app/ui/framework/CVARDOMessageBoxDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

CVARDOMessageBoxDlg::CVARDOMessageBoxDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_MESSAGEBOX_DLG, pParent) {}

void CVARDOMessageBoxDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MESSAGEBOX_TEXT, m_text);
    DDX_Control(pDX, IDC_VARDO_MESSAGEBOX_DONTSHOW, m_dontShowAgain);
}

BOOL CVARDOMessageBoxDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOMessageBoxDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        m_text.SetWindowText(m_strText);
        m_dontShowAgain.SetCheck(BST_UNCHECKED);
        if (m_pApp == nullptr) {
            vardo::LogFailure("CVARDOMessageBoxDlg::OnInitDialog - Invalid main application");
            return FALSE;
        }
        SetWindowText(m_pApp->GetProductName());
        if (!m_bShowYes)
            GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
        if (!m_strNoText.IsEmpty())
            GetDlgItem(IDCANCEL)->SetWindowText(m_strNoText);
        return TRUE;
    });
}

void CVARDOMessageBoxDlg::NoteTheBox() {
    if (m_dontShowAgain.GetCheck() == BST_CHECKED)
        m_bDontShowAgain = true;
}

void CVARDOMessageBoxDlg::OnOK() {
    NoteTheBox();
    CVARDOBaseDlg::OnOK();
}

void CVARDOMessageBoxDlg::OnCancel() {
    NoteTheBox();
    CVARDOBaseDlg::OnCancel();
}

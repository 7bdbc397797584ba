#include "app/ui/pages/newelement/CVARDONewElementPropertySheet.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/core/CVARDOPathDlg.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/SheetChecks.h"
#include "app/ui/Resource.h"

IMPLEMENT_DYNAMIC(CVARDONewElementPropertySheet, CPropertySheet)

CVARDONewElementPropertySheet::CVARDONewElementPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage) {
    // The pages' results go to the document only after OK: nothing to apply before.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

BOOL CVARDONewElementPropertySheet::OnInitDialog() {
    const BOOL base = CPropertySheet::OnInitDialog();
    return vardo::Guarded("CVARDONewElementPropertySheet::OnInitDialog", FALSE, [&]() -> BOOL {
        if (!vardo::HasOkAndCancel(*this, "CVARDONewElementPropertySheet::OnInitDialog"))
            return FALSE;
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        Initialize();
        return base;
    });
}

BOOL CVARDONewElementPropertySheet::Initialize() {
    const char* where = "CVARDONewElementPropertySheet::Initialize";
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        IVARDOApplication* app = vardo::ApplicationWithTexts(where);
        if (app == nullptr)
            return FALSE;
        CString okText, cancelText;
        if (!vardo::HasMainView(*app, where) || !vardo::ButtonText(IDS_VARDO_BUTTON_OK, "OK", where, okText) ||
            !vardo::ButtonText(IDS_VARDO_BUTTON_CANCEL, "Cancel", where, cancelText))
            return FALSE;
        GetDlgItem(IDOK)->SetWindowText(okText);
        GetDlgItem(IDCANCEL)->SetWindowText(cancelText);
        return TRUE;
    });
}

// The routing first; the pages' own OK handling runs only when the sheet lets OK through.
BOOL CVARDONewElementPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const bool clicked = HIWORD(wParam) == BN_CLICKED;
    if (clicked && id == IDOK && m_nAddToActiveWorkSpace == 0 &&
        !vardo::Guarded("CVARDONewElementPropertySheet::OnCommand", TRUE, [&] { return CanCreateWorkSpace(); }))
        return TRUE;
    if (clicked && id == IDCANCEL) {
        m_nNewWorkSpace = 0;
        m_nProjectConfirmed = 0;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

BOOL CVARDONewElementPropertySheet::CanCreateWorkSpace() {
    if (CVARDOPathDlg::IsPathExists(m_strPath) != CVARDOPathDlg::PATH_EXISTS)
        return FALSE;
    IVARDOApplication* app = IVARDOApplication::Running();
    if (app == nullptr || !CVARDOPathDlg::IsFileNameExist(app->GetWorkspaceFileName()))
        return TRUE;
    CVARDOMessageDlg::Tell(vardo::LoadText(IDS_VARDO_WORKSPACE_EXISTS), nullptr, IDS_VARDO_QUIT);
    return FALSE;
}

#include "app/ui/framework/CVARDOBaseDlg.h"

#include "afxwin/controls/CStatic.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/CWinApp.h"
#include "app/core/Guard.h"
#include "app/ui/framework/MainObjects.h"

#include <algorithm>

CVARDOBaseDlg::CVARDOBaseDlg() = default;

CVARDOBaseDlg::CVARDOBaseDlg(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

CVARDOBaseDlg::CVARDOBaseDlg(LPCSTR lpszTemplateName, CWnd* pParentWnd) : CDialog(lpszTemplateName, pParentWnd) {}

CVARDOBaseDlg::~CVARDOBaseDlg() = default;

void CVARDOBaseDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
}

BOOL CVARDOBaseDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOBaseDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CDialog::OnInitDialog();
        if (Initialize())
            return TRUE;
        vardo::LogFailure("CVARDOBaseDlg::OnInitDialog - Failed to initialise base dialog");
        return FALSE;
    });
}

BOOL CVARDOBaseDlg::Initialize() {
    // An exception here is reported as one of OnInitDialog, whose part this is.
    return vardo::Guarded("CVARDOBaseDlg::OnInitDialog", FALSE,
                          [&] { return vardo::FindMainObjects("CVARDOBaseDlg", m_pApp, m_pDoc, m_pView); });
}

void CVARDOBaseDlg::StayOnTop() {
    vardo::Guarded("CVARDOBaseDlg::StayOnTop", false, [&] {
        CRect rect;
        GetWindowRect(&rect);
        return ::SetWindowPos(m_hWnd, HWND_TOPMOST, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW) !=
               FALSE;
    });
}

void CVARDOBaseDlg::ShowIcon(int controlId, UINT iconId) {
    CWinApp* app = AfxGetApp();
    if (auto* icon = dynamic_cast<CStatic*>(GetDlgItem(controlId)); icon != nullptr && app != nullptr)
        icon->SetIcon(app->LoadIcon(iconId));
}

void DDX_DecimalText(CDataExchange* pDX, int nIDC, double& value) {
    CWnd* edit = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
    if (pDX->m_bSaveAndValidate && edit != nullptr) {
        char text[512] = {};
        edit->GetWindowText(text, sizeof text);
        std::replace(text, text + sizeof text, ',', '.');
        edit->SetWindowText(text);
    }
    DDX_Text(pDX, nIDC, value);
}

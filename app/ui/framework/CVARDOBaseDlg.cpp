#include "app/ui/framework/CVARDOBaseDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"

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
    return vardo::Guarded("CVARDOBaseDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        m_pApp = CVARDOManagerApp::Running();
        if (m_pApp == nullptr) {
            vardo::LogFailure("CVARDOBaseDlg::Initialize - Failed to get main application");
            return FALSE;
        }
        m_pDoc = m_pApp->GetDocument();
        if (m_pDoc == nullptr) {
            vardo::LogFailure("CVARDOBaseDlg::Initialize - Failed to get main document");
            return FALSE;
        }
        m_pView = m_pDoc->GetView();
        if (m_pView == nullptr) {
            vardo::LogFailure("CVARDOBaseDlg::Initialize - Failed to get main view");
            return FALSE;
        }
        return TRUE;
    });
}

void CVARDOBaseDlg::StayOnTop() {
    vardo::Guarded("CVARDOBaseDlg::StayOnTop", false, [&] {
        CRect rect;
        GetWindowRect(&rect);
        return ::SetWindowPos(m_hWnd, HWND_TOPMOST, rect.left, rect.top, rect.Width(), rect.Height(),
                              SWP_SHOWWINDOW) != FALSE;
    });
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

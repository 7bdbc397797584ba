#include "app/ui/dialogs/CVARDOAboutDlg.h"

#include "app/core/CVARDOManagerApp.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

CVARDOAboutDlg::CVARDOAboutDlg() : CVARDOBaseDlg(IDD_VARDO_ABOUT_DLG, nullptr) {}

CVARDOAboutDlg::~CVARDOAboutDlg() = default;

BOOL CVARDOAboutDlg::OnInitDialog() {
    CVARDOBaseDlg::OnInitDialog();
    return vardo::Guarded("CVARDOAboutDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        if (CVARDOManagerApp* app = CVARDOManagerApp::Running())
            SetDlgItemText(IDC_VARDO_ABOUT_VERSION, app->GetApplicationVersion());
        return TRUE;
    });
}

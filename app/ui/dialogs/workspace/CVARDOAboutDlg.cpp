/*
 * Fills the About dialog from the running application and releases its icon again. Opening it
 * picks the edition's icon and legal line, loads the icon from the language resources, reads the
 * version out of the program file and writes the texts into the controls. The loaded icon stays in
 * m_hIcon until the window is destroyed. The button opens the system information as a modal child.
 */
#include "app/ui/dialogs/workspace/CVARDOAboutDlg.h"

#include "afxwin/controls/CStatic.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/LoadImage.h"
#include "app/core/CVARDOComponentVersion.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/workspace/CVARDOSystemInfoDlg.h"

BEGIN_MESSAGE_MAP(CVARDOAboutDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_ABOUT_SYSTEM_INFO, OnButtonSystemInfo)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Each edition's icon and legal line; the program file is the application's own.
struct EditionRow {
    UINT icon;
    UINT legalLine;
};

// TBQ is asked first, then LBQ; an application that is neither counts as VTM, so there is a row
// for any application. LBQ and VTM share the maker's legal line.
EditionRow EditionOf(const IVARDOApplication& app) {
    if (app.IsTBQEdition())
        return {IDI_VARDO_EDITION_TBQ, IDS_VARDO_LEGAL_LINE};
    if (app.IsLBQEdition())
        return {IDI_VARDO_EDITION_LBQ, IDS_VARDO_LEGAL_LINE_MAKER};
    return {IDI_VARDO_EDITION_VTM, IDS_VARDO_LEGAL_LINE_MAKER};
}

constexpr int kIconSize = 32;

} // namespace

CVARDOAboutDlg::CVARDOAboutDlg() : CVARDOBaseDlg(IDD_VARDO_ABOUT_DLG, nullptr) {}

BOOL CVARDOAboutDlg::OnInitDialog() {
    CVARDOBaseDlg::OnInitDialog();
    return vardo::Guarded("CVARDOAboutDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        IVARDOApplication* app = IVARDOApplication::Running();
        // Without a running application the icon and both texts stay as the template has them.
        if (app == nullptr)
            return FALSE;
        const EditionRow edition = EditionOf(*app);
        // Loaded without LR_SHARED, the icon belongs to the dialog, and OnDestroy has to free it.
        m_hIcon = static_cast<HICON>(LoadImage(app->GetLanguageResourceHandle(), MAKEINTRESOURCE(edition.icon),
                                               IMAGE_ICON, kIconSize, kIconSize, 0));
        const CString version = CVARDOComponentVersion(app->GetProgramFileName()).GetFileVersion();
        SetDlgItemText(IDC_VARDO_ABOUT_LEGAL, vardo::LoadText(edition.legalLine));
        // An empty version leaves the product name alone, without a trailing space.
        SetDlgItemText(IDC_VARDO_ABOUT_VERSION,
                       version.IsEmpty() ? app->GetProductName() : app->GetProductName() + " " + version);
        if (auto* icon = dynamic_cast<CStatic*>(GetDlgItem(IDC_VARDO_ABOUT_ICON)))
            icon->SetIcon(m_hIcon);
        return TRUE;
    });
}

void CVARDOAboutDlg::OnButtonSystemInfo() {
    vardo::Guarded("CVARDOAboutDlg::OnButtonSystemInfo", [&] {
        CVARDOSystemInfoDlg systemInfo(this);
        systemInfo.DoModal();
    });
}

void CVARDOAboutDlg::OnDestroy() {
    if (m_hIcon != nullptr) {
        DestroyIcon(m_hIcon);
        m_hIcon = nullptr;
    }
    CVARDOBaseDlg::OnDestroy();
}

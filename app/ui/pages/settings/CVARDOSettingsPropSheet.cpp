#include "app/ui/pages/settings/CVARDOSettingsPropSheet.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/pages/settings/CVARDOOptionDisconnectionPropPage.h"
#include "app/ui/pages/settings/CVARDOSaveOptionPropPage.h"
#include "app/ui/Resource.h"

#include "afxwin/window/WaitCursor.h"

IMPLEMENT_DYNAMIC(CVARDOSettingsPropSheet, CPropertySheet)

CVARDOSettingsPropSheet::CVARDOSettingsPropSheet(CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(vardo::LoadText(IDS_VARDO_OPTIONS), pParentWnd, iSelectPage) {
    // OK stores both pages together: nothing to apply before.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

bool CVARDOSettingsPropSheet::StorePages() {
    auto* save = GetPageCount() > 0 ? dynamic_cast<CVARDOSaveOptionPropPage*>(GetPage(0)) : nullptr;
    if (save == nullptr) {
        vardo::LogFailure("CVARDOSettingsPropSheet::OnCommand - Failed to get backup save property page");
        return false;
    }
    auto* disconnection = GetPageCount() > 1 ? dynamic_cast<CVARDOOptionDisconnectionPropPage*>(GetPage(1)) : nullptr;
    if (disconnection == nullptr) {
        vardo::LogFailure("CVARDOSettingsPropSheet::OnCommand - Failed to get disconnection property page");
        return false;
    }
    CWaitCursor wait;
    m_bAccepted = TRUE;
    save->OnUpdateEditField();
    disconnection->OnUpdateEditField();
    return true;
}

BOOL CVARDOSettingsPropSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded("CVARDOSettingsPropSheet::OnCommand", FALSE, [&]() -> BOOL {
        const HWND control = reinterpret_cast<HWND>(lParam);
        const bool pushButton = HIWORD(wParam) == BN_CLICKED && control != nullptr &&
                                (::SendMessage(control, WM_GETDLGCODE, 0, 0) &
                                 (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
        if (pushButton && LOWORD(wParam) == IDOK && !StorePages())
            return FALSE;
        if (pushButton && LOWORD(wParam) == IDCANCEL)
            m_bAccepted = FALSE;
        // The standard handling closes the sheet on OK and Cancel.
        return CPropertySheet::OnCommand(wParam, lParam);
    });
}

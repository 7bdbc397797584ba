#include "app/ui/pages/config/CVARDOConfigPropSheet.h"

#include "app/core/Guard.h"

#include "afxwin/dialogs/CPropertyPage.h"

IMPLEMENT_DYNAMIC(CVARDOConfigPropSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CVARDOConfigPropSheet, CPropertySheet)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CVARDOConfigPropSheet::CVARDOConfigPropSheet() = default;

BOOL CVARDOConfigPropSheet::PreTranslateMessage(MSG* pMsg) {
    return vardo::Guarded("CVARDOConfigPropSheet::PreTranslateMessage", FALSE,
                          [&] { return CPropertySheet::PreTranslateMessage(pMsg); });
}

int CVARDOConfigPropSheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // Eleven and more pages in a view that may be narrow: one row that scrolls.
    EnableStackedTabs(FALSE);
    return CPropertySheet::OnCreate(lpCreateStruct);
}

void CVARDOConfigPropSheet::OnSize(UINT nType, int cx, int cy) {
    CPropertySheet::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOConfigPropSheet::OnSize", [&] {
        CPropertyPage* page = GetActivePage();
        if (page == nullptr || page->m_hWnd == nullptr)
            return;
        CRect rect;
        page->GetWindowRect(&rect);
        ScreenToClient(&rect);
        page->MoveWindow(0, rect.top, cx, cy - rect.top);
    });
}

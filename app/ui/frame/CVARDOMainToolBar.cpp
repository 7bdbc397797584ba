/*
 * Places a drop-down box over one tool bar button by turning that button into a separator, and
 * switches the box on and off once its window exists.
 */
#include "app/ui/frame/CVARDOMainToolBar.h"

#include "app/core/Guard.h"

BOOL CVARDOMainToolBar::CreateComboBox(CVARDOZoomComboBox& zoomBox, int nIndex, UINT nID, int nWidth,
                                       int nDropHeight) {
    return vardo::Guarded("CVARDOMainToolBar::CreateComboBox", FALSE, [&]() -> BOOL {
        SetButtonInfo(nIndex, nID, TBBS_SEPARATOR, nWidth);
        CRect rect;
        // Read after the button has its new width, so the box gets that width.
        GetItemRect(nIndex, &rect);
        // The rectangle's height covers the dropped list too: nDropHeight 200 gives top 1 and
        // bottom 201.
        rect.top = 1;
        rect.bottom = nDropHeight + 1;
        if (!zoomBox.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, rect, this, nID)) {
            vardo::LogFailure("CVARDOMainToolBar::CreateComboBox - Failed to create Zoom combo-box");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOMainToolBar::SetZoomBoxWindowEnableState(BOOL bEnable) {
    return vardo::Guarded("CVARDOMainToolBar::SetZoomBoxWindowEnableState", FALSE, [&]() -> BOOL {
        if (::IsWindow(m_zoomBox.m_hWnd))
            m_zoomBox.EnableWindow(bEnable);
        return TRUE;
    });
}

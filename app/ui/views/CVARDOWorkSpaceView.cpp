/*
 * Hosts one tab window as a child that covers the whole view. It is created empty-sized with the
 * view, gets its area from the size handler and is emptied before the view's own destroy handling.
 * Size and draw handlers check its window first, since they can run while it does not exist.
 */
#include "app/ui/views/CVARDOWorkSpaceView.h"

#include "app/core/Guard.h"
#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOWorkSpaceView, CView)

BEGIN_MESSAGE_MAP(CVARDOWorkSpaceView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

int CVARDOWorkSpaceView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // An exception gives -1 too, which makes the window's creation fail.
    return vardo::Guarded("CVARDOWorkSpaceView::OnCreate", -1, [&]() -> int {
        if (CView::OnCreate(lpCreateStruct) == -1)
            return -1;
        m_wndTab.Create(static_cast<CVARDOTabWnd::Style>(0), CRect(0, 0, 0, 0), this, IDC_VARDO_WORKSPACE_TABS);
        return 0;
    });
}

void CVARDOWorkSpaceView::OnSize(UINT nType, int cx, int cy) {
    vardo::Guarded("CVARDOWorkSpaceView::OnSize", [&] {
        CView::OnSize(nType, cx, cy);
        if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || !::IsWindow(m_wndTab.GetSafeHwnd()))
            return;
        CRect client;
        GetClientRect(&client);
        m_wndTab.MoveWindow(&client, TRUE);
    });
}

void CVARDOWorkSpaceView::OnDraw(CDC*) {
    vardo::Guarded("CVARDOWorkSpaceView::OnDraw", [&] {
        if (!::IsWindow(m_wndTab.GetSafeHwnd()))
            return;
        // RDW_UPDATENOW paints before the call returns, so the tab window is drawn before the
        // active page.
        m_wndTab.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        CWnd* page = m_wndTab.GetActiveTab() >= 0 ? m_wndTab.GetTabWnd(m_wndTab.GetActiveTab()) : nullptr;
        if (page != nullptr && ::IsWindow(page->GetSafeHwnd()))
            page->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    });
}

BOOL CVARDOWorkSpaceView::UpdateTabTree() {
    return vardo::Guarded("CVARDOWorkSpaceView::UpdateTabTree", FALSE, [&]() -> BOOL {
        // Sent, not posted: the tab window has handled both messages when this returns.
        m_wndTab.SendMessage(WM_PAINT, 0, 0);
        m_wndTab.SendMessage(WM_SIZE, 0, 0);
        return TRUE;
    });
}

void CVARDOWorkSpaceView::OnDestroy() {
    vardo::Guarded("CVARDOWorkSpaceView::OnDestroy", [&] { m_wndTab.RemoveAllItems(FALSE); });
    // Outside the guard, so the base handler runs even when emptying the tabs throws.
    CView::OnDestroy();
}

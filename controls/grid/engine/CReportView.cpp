#include "controls/grid/engine/CReportView.h"

#include "afx/CException.h"

IMPLEMENT_DYNCREATE(CReportView, CView)

BEGIN_MESSAGE_MAP(CReportView, CView)
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CReportView::CReportView() = default;

void CReportView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (m_bCreated)
        return;
    CRect client;
    GetClientRect(&client);
    if (!m_wndReportCtrl.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, client, this, 0))
        AfxThrowMemoryException();
    m_bCreated = TRUE;
}

void CReportView::OnDraw(CDC*) {
    // The engine covers the whole client area and paints itself.
}

void CReportView::OnSize(UINT, int cx, int cy) {
    if (m_wndReportCtrl.m_hWnd != nullptr)
        m_wndReportCtrl.MoveWindow(0, 0, cx, cy);
}

void CReportView::OnSetFocus(CWnd*) {
    if (m_wndReportCtrl.m_hWnd != nullptr)
        m_wndReportCtrl.SetFocus();
}

BOOL CReportView::OnEraseBkgnd(CDC*) {
    return TRUE;
}

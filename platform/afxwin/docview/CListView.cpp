/*
 * Lends the view's own window handle to a list control member, taking it back before destruction.
 */
#include "afxwin/docview/CListView.h"

IMPLEMENT_DYNCREATE(CListView, CCtrlView)

CListView::CListView() : CCtrlView("SysListView32", LVS_REPORT) {}

CListView::~CListView() {
    m_list.m_hWnd = nullptr;
}

CListCtrl& CListView::GetListCtrl() const {
    m_list.m_hWnd = m_hWnd;
    return m_list;
}

/*
 * Lends the view's window handle to a CTreeCtrl member on request, and clears it before that
 * member is destroyed.
 */
#include "afxwin/docview/CTreeView.h"

IMPLEMENT_DYNCREATE(CTreeView, CCtrlView)

CTreeView::CTreeView() : CCtrlView("SysTreeView32", TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS) {}

CTreeView::~CTreeView() {
    m_tree.m_hWnd = nullptr;
}

CTreeCtrl& CTreeView::GetTreeCtrl() const {
    m_tree.m_hWnd = m_hWnd;
    return m_tree;
}

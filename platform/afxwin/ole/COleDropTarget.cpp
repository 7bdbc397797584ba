/*
 * Ties a drop target to a window through a filter on the window's widget, which exists from
 * Register to Revoke. The default handlers refuse every drag.
 */
#include "afxwin/ole/COleDropTarget.h"

#include "afxwin/ole/DropTargetFilter.h"
#include "afxwin/window/WindowTable.h"

#include <utility>

COleDropTarget::~COleDropTarget() {
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* pWnd) {
    if (pWnd == nullptr || m_filter != nullptr)
        return FALSE;
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(pWnd->m_hWnd);
    // The filter needs the widget, so the window must already be created when Register is called.
    if (record == nullptr || record->widget == nullptr)
        return FALSE;
    m_filter = new afxwin::DropTargetFilter(*this, pWnd->m_hWnd, record->widget);
    return TRUE;
}

void COleDropTarget::Revoke() {
    // The member is cleared first, so a repeated Revoke finds nothing to delete and the target can
    // be registered again.
    if (afxwin::DropTargetFilter* filter = std::exchange(m_filter, nullptr); filter != nullptr) {
        filter->Detach();
        delete filter;
    }
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd*) {}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) {
    return FALSE;
}

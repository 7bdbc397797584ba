/*
 * Wraps the system's column header window, mostly one HDM_ message per method, with the afxwin
 * helpers packing the arguments. Items, their order and the image list handle are kept by the
 * window. Drawing runs the other way: the parent reflects WM_DRAWITEM to OnChildNotify, which
 * passes it to the virtual DrawItem.
 */
#include "afxwin/controls/CHeaderCtrl.h"

#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/MessageParams.h"

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SysHeader32", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CHeaderCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(HDM_GETITEMCOUNT));
}

int CHeaderCtrl::InsertItem(int nPos, HDITEM* phdi) {
    return static_cast<int>(SendMessage(HDM_INSERTITEM, afxwin::IntParam(nPos), afxwin::PointerParam(phdi)));
}

BOOL CHeaderCtrl::DeleteItem(int nPos) {
    return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, afxwin::IntParam(nPos)));
}

BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const {
    return static_cast<BOOL>(SendMessage(HDM_GETITEM, afxwin::IntParam(nPos), afxwin::PointerParam(pHeaderItem)));
}

BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem) {
    return static_cast<BOOL>(SendMessage(HDM_SETITEM, afxwin::IntParam(nPos), afxwin::PointerParam(pHeaderItem)));
}

BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
    return static_cast<BOOL>(SendMessage(HDM_GETITEMRECT, afxwin::IntParam(nIndex), afxwin::PointerParam(lpRect)));
}

BOOL CHeaderCtrl::Layout(HDLAYOUT* pHeaderLayout) {
    return static_cast<BOOL>(SendMessage(HDM_LAYOUT, 0, afxwin::PointerParam(pHeaderLayout)));
}

int CHeaderCtrl::HitTest(LPHDHITTESTINFO pHeaderHitTestInfo) {
    return static_cast<int>(SendMessage(HDM_HITTEST, 0, afxwin::PointerParam(pHeaderHitTestInfo)));
}

// An item's order is its place from left to right, which changes when columns are rearranged,
// while its index stays. This maps the first to the second.
int CHeaderCtrl::OrderToIndex(int nOrder) const {
    return static_cast<int>(SendMessage(HDM_ORDERTOINDEX, afxwin::IntParam(nOrder)));
}

// The array must have room for iCount entries. Note that SetOrderArray takes the same two
// arguments the other way round.
BOOL CHeaderCtrl::GetOrderArray(int* piArray, int iCount) const {
    return static_cast<BOOL>(SendMessage(HDM_GETORDERARRAY, afxwin::IntParam(iCount), afxwin::PointerParam(piArray)));
}

BOOL CHeaderCtrl::SetOrderArray(int iCount, int* piArray) {
    return static_cast<BOOL>(SendMessage(HDM_SETORDERARRAY, afxwin::IntParam(iCount), afxwin::PointerParam(piArray)));
}

int CHeaderCtrl::SetHotDivider(CPoint pt) {
    // TRUE tells the header that the second value is a point, packed as two 16-bit halves with x
    // in the low one; the overload below sends FALSE with a divider index.
    return static_cast<int>(SendMessage(HDM_SETHOTDIVIDER, TRUE, MAKELONG(pt.x, pt.y)));
}

int CHeaderCtrl::SetHotDivider(int nIndex) {
    return static_cast<int>(SendMessage(HDM_SETHOTDIVIDER, FALSE, static_cast<LPARAM>(nIndex)));
}

CImageList* CHeaderCtrl::SetImageList(CImageList* pImageList) {
    // A null pImageList takes the images away from the header. The earlier list comes back as a
    // wrapper that does not own it, or null if FromHandle does not know the handle.
    auto previous = reinterpret_cast<HIMAGELIST>(SendMessage(
        HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(pImageList != nullptr ? pImageList->m_hImageList : nullptr)));
    return CImageList::FromHandle(previous);
}

CImageList* CHeaderCtrl::GetImageList() const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(HDM_GETIMAGELIST)));
}

// Draws nothing by default; a class with owner-drawn items overrides it.
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    // For WM_DRAWITEM lParam is the address of the drawing data. TRUE reports the message as
    // handled, and *pResult is not written.
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
}

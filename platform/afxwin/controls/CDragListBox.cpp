/*
 * Lets the user reorder list items by dragging. OnChildNotify unpacks the reflected notifications
 * and calls the virtual drag operations, which move one insertion mark through DrawInsert; m_nLast
 * remembers where it stands between calls.
 */
#include "afxwin/controls/CDragListBox.h"

CDragListBox::CDragListBox() = default;

BOOL CDragListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CListBox::Create(dwStyle, rect, pParentWnd, nID) && MakeDragList(m_hWnd);
}

void CDragListBox::PreSubclassWindow() {
    CListBox::PreSubclassWindow();
    MakeDragList(m_hWnd);
}

int CDragListBox::ItemFromPt(CPoint pt, BOOL bAutoScroll) const {
    return LBItemFromPt(m_hWnd, pt, bAutoScroll);
}

BOOL CDragListBox::BeginDrag(CPoint pt) {
    // Forgets the mark of an earlier drag; otherwise DrawInsert would skip the first mark if it
    // fell on the same item.
    m_nLast = -1;
    DrawInsert(ItemFromPt(pt));
    return TRUE;
}

void CDragListBox::CancelDrag(CPoint) {
    DrawInsert(-1);
}

UINT CDragListBox::Dragging(CPoint pt) {
    const int item = ItemFromPt(pt);
    DrawInsert(item);
    return item == -1 ? DL_STOPCURSOR : DL_MOVECURSOR;
}

void CDragListBox::Dropped(int nSrcIndex, CPoint pt) {
    DrawInsert(-1);
    int destination = ItemFromPt(pt, FALSE);
    // An item lands ahead of the one it is dropped on, so dropping item 2 on item 3 would leave it
    // where it is.
    if (nSrcIndex < 0 || destination < 0 || destination == nSrcIndex || destination == nSrcIndex + 1)
        return; // dropped on itself or just below: nothing moves
    CString text;
    GetText(nSrcIndex, text);
    const DWORD_PTR data = GetItemData(nSrcIndex);
    DeleteString(static_cast<UINT>(nSrcIndex));
    // Deleting the source moves the items after it up by one. Item 1 dropped on item 4 is inserted
    // at 3, still just ahead of the item that was number 4.
    if (nSrcIndex < destination)
        --destination;
    destination = InsertString(destination, text);
    SetItemData(destination, data);
    SetCurSel(destination);
}

void CDragListBox::DrawInsert(int nItem) {
    if (nItem == m_nLast)
        return;
    m_nLast = nItem;
    CWnd* parent = GetParent();
    if (parent != nullptr)
        ::DrawInsert(parent->m_hWnd, m_hWnd, nItem);
}

BOOL CDragListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != afxwin::DragListMessage() || lParam == 0)
        return CListBox::OnChildNotify(message, wParam, lParam, pResult);
    const auto* info = reinterpret_cast<const DRAGLISTINFO*>(lParam);
    const CPoint point(info->ptCursor);
    LRESULT result = 0;
    switch (info->uNotification) {
    case DL_BEGINDRAG:
        result = BeginDrag(point);
        break;
    case DL_DRAGGING:
        result = static_cast<LRESULT>(Dragging(point));
        break;
    case DL_CANCELDRAG:
        CancelDrag(point);
        break;
    case DL_DROPPED:
        // The notification carries no source index; the current selection stands for the dragged
        // item.
        Dropped(GetCurSel(), point);
        break;
    // An unknown notification counts as not handled and leaves *pResult untouched.
    default:
        return FALSE;
    }
    if (pResult != nullptr)
        *pResult = result;
    return TRUE;
}

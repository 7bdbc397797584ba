/*
 * Drives a "SysTreeView32" window by messages, with HTREEITEM handles naming the items and the
 * tree itself held by the control. Property getters and setters build a TVITEM with ItemOf, whose
 * mask says which fields count, and pass it to GetItem or SetItem. Navigation goes through
 * GetNextItem and selection through Select, each with a TVGN_ code for the relation wanted. A
 * handle is good only until its item is deleted, so code that walks and deletes must fetch the
 * next item first.
 */
#include "afxwin/controls/CTreeCtrl.h"

#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/MessageParams.h"

#include <string>

namespace {

// The longest label the wrapper reads back.
constexpr int kTreeTextBuffer = 1024;

// Starts a request for one item. TVIF_HANDLE is added to the caller's mask to mark hItem as filled
// in, and the zeroed rest leaves setters only their own fields to fill.
TVITEM ItemOf(HTREEITEM hItem, UINT mask) {
    TVITEM item{};
    item.mask = mask | TVIF_HANDLE;
    item.hItem = hItem;
    return item;
}

} // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEM, 0, afxwin::PointerParam(lpInsertStruct)));
}

// The mask decides which arguments reach the item: an image index given without TVIF_IMAGE is
// ignored, and so is a state without TVIF_STATE. The parent and the position lie outside the item
// and count regardless of the mask.
HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    TVINSERTSTRUCT insert{};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = nMask;
    insert.item.pszText = const_cast<LPSTR>(lpszItem);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    insert.item.state = nState;
    insert.item.stateMask = nStateMask;
    insert.item.lParam = lParam;
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter) {
    // The zeros are placeholders, as TVIF_TEXT alone leaves the images, state and lParam out.
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0, hParent,
                      hInsertAfter);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, afxwin::PointerParam(hItem)));
}

BOOL CTreeCtrl::DeleteAllItems() {
    // Deleting TVI_ROOT, the invisible parent of the top-level items, takes the whole tree with
    // it.
    return DeleteItem(TVI_ROOT);
}

UINT CTreeCtrl::GetCount() const {
    return static_cast<UINT>(SendMessage(TVM_GETCOUNT));
}

BOOL CTreeCtrl::GetItem(TVITEM* pItem) const {
    return static_cast<BOOL>(SendMessage(TVM_GETITEM, 0, afxwin::PointerParam(pItem)));
}

BOOL CTreeCtrl::SetItem(TVITEM* pItem) {
    return static_cast<BOOL>(SendMessage(TVM_SETITEM, 0, afxwin::PointerParam(pItem)));
}

// Reads into a local buffer of 1024 characters, terminator included, so a label of 1500 characters
// comes back as its first 1023. A failed query gives an empty string, the same as an empty label.
CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
    std::string buffer(kTreeTextBuffer, '\0');
    TVITEM item = ItemOf(hItem, TVIF_TEXT);
    item.pszText = buffer.data();
    item.cchTextMax = kTreeTextBuffer;
    return GetItem(&item) ? CString(buffer.c_str()) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCSTR lpszItem) {
    TVITEM item = ItemOf(hItem, TVIF_TEXT);
    item.pszText = const_cast<LPSTR>(lpszItem);
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
    TVITEM item = ItemOf(hItem, TVIF_PARAM);
    // Zero means either a failed query or a stored zero; use GetItem where the two must be told
    // apart.
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
    TVITEM item = ItemOf(hItem, TVIF_PARAM);
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
    TVITEM item = ItemOf(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    // On failure both output references keep the values the caller had in them.
    if (!GetItem(&item))
        return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage) {
    // Both indexes are written together, so to change one, read the pair with GetItemImage first
    // and pass the other back.
    TVITEM item = ItemOf(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
    // This message takes the item handle in wParam and the mask in lParam, without a TVITEM.
    return static_cast<UINT>(
        SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), static_cast<LPARAM>(nStateMask)));
}

// Only the bits in nStateMask change. With mask TVIS_BOLD, state TVIS_BOLD sets bold and state 0
// clears it, while the other bits, such as TVIS_EXPANDED, stay.
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask) {
    TVITEM item = ItemOf(hItem, TVIF_STATE);
    item.state = nState;
    item.stateMask = nStateMask;
    return SetItem(&item);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
    TVITEM item = ItemOf(hItem, TVIF_CHILDREN);
    // Tests the item's cChildren field, which the program can set itself, so a nonzero answer does
    // not prove that child items have been inserted yet.
    return GetItem(&item) && item.cChildren != 0;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
    // The relation goes in wParam and the starting item in lParam; a null result ends a walk.
    // Codes that concern the whole tree, such as TVGN_ROOT and TVGN_CARET, need no starting item,
    // so their callers pass null.
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, nCode, afxwin::PointerParam(hItem)));
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    return GetNextItem(nullptr, TVGN_ROOT);
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_CHILD);
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_NEXT);
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_PREVIOUS);
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const {
    return GetNextItem(hItem, TVGN_PARENT);
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const {
    return GetNextItem(nullptr, TVGN_FIRSTVISIBLE);
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const {
    // Follows display order, down into expanded branches and back out, whereas TVGN_NEXT stays
    // among the siblings.
    return GetNextItem(hItem, TVGN_NEXTVISIBLE);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    return GetNextItem(nullptr, TVGN_CARET);
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const {
    return GetNextItem(nullptr, TVGN_DROPHILITE);
}

// nCode picks which mark moves: TVGN_CARET the selection, TVGN_DROPHILITE the drop highlight. The
// two are independent, and a null item clears the one named.
BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode) {
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, nCode, afxwin::PointerParam(hItem)));
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) {
    return Select(hItem, TVGN_CARET);
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem) {
    return Select(hItem, TVGN_DROPHILITE);
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
    return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, afxwin::PointerParam(hItem)));
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, afxwin::PointerParam(hItem)));
}

// Wraps the structure form for callers holding just a point, in client coordinates. The flags are
// copied out even when no item was hit, since they then tell where the point lies.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    TVHITTESTINFO info{};
    info.pt = pt;
    HTREEITEM item = HitTest(&info);
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return item;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, afxwin::PointerParam(pHitTestInfo)));
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const {
    // The test must come before the store below: the message expects the item handle at the start
    // of the very rectangle it fills, so the pointer is written through before anything is sent.
    if (lpRect == nullptr)
        return FALSE;
    *reinterpret_cast<HTREEITEM*>(lpRect) = hItem;
    return static_cast<BOOL>(
        SendMessage(TVM_GETITEMRECT, static_cast<WPARAM>(bTextOnly), afxwin::PointerParam(lpRect)));
}

BOOL CTreeCtrl::SortChildren(HTREEITEM hItem) {
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDREN, 0, afxwin::PointerParam(hItem)));
}

BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB pSort) {
    // The parent whose children are sorted, the comparison function and its extra argument all
    // travel in pSort. The function receives the items' lParam values, so these must be set
    // beforehand.
    return static_cast<BOOL>(SendMessage(TVM_SORTCHILDRENCB, 0, afxwin::PointerParam(pSort)));
}

void CTreeCtrl::EditLabel(HTREEITEM hItem) {
    SendMessage(TVM_EDITLABEL, 0, afxwin::PointerParam(hItem));
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
    // Null detaches the current list of that type; the answer wraps the one it replaces.
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType),
                    reinterpret_cast<LPARAM>(pImageList != nullptr ? pImageList->GetSafeHandle() : nullptr))));
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(nImageListType))));
}

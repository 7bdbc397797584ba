#include "afxwin/ole/COleClientItem.h"

#include "afxwin/ole/COleServerDoc.h"

IMPLEMENT_DYNAMIC(COleClientItem, CCmdTarget)

COleClientItem::COleClientItem(COleServerDoc* pContainerDoc) : m_pDocument(pContainerDoc) {
    if (m_pDocument != nullptr)
        m_pDocument->AddItem(this);
}

COleClientItem::~COleClientItem() {
    if (m_pDocument != nullptr)
        m_pDocument->RemoveItem(this);
}

BOOL COleClientItem::GetExtent(LPSIZE lpSize, DWORD) const {
    if (!m_hasExtent || lpSize == nullptr)
        return FALSE;
    *lpSize = m_extent;
    return TRUE;
}

void COleClientItem::SetExtent(const CSize& size, DWORD) {
    m_extent = size;
    m_hasExtent = true;
}

DWORD COleClientItem::GetMiscStatus(DWORD) const {
    return 0;
}

BOOL COleClientItem::DoVerb(LONG, CView*) {
    return FALSE;
}

BOOL COleClientItem::Draw(CDC*, LPCRECT, DWORD) {
    return FALSE;
}

void COleClientItem::OnChange(OLE_NOTIFICATION, DWORD) {}

void COleClientItem::OnGetItemPosition(CRect& rPosition) {
    rPosition.SetRectEmpty();
}

BOOL COleClientItem::OnChangeItemPosition(const CRect&) {
    return TRUE;
}

void COleClientItem::OnActivate() {}

void COleClientItem::OnDeactivateUI(BOOL) {}

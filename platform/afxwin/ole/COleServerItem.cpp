/*
 * Keeps the document pointer and the auto-delete flag for derived items; the base OnGetExtent
 * leaves the caller's size untouched, so its result must be checked before the size is used.
 */
#include "afxwin/ole/COleServerItem.h"

IMPLEMENT_DYNAMIC(COleServerItem, CCmdTarget)
IMPLEMENT_DYNAMIC(CDocObjectServerItem, COleServerItem)

COleServerItem::COleServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete)
    : m_bAutoDelete(bAutoDelete), m_pDocument(pServerDoc) {}

COleServerItem::~COleServerItem() = default;

BOOL COleServerItem::OnGetExtent(DWORD, CSize&) {
    return FALSE;
}

CDocObjectServerItem::CDocObjectServerItem(COleServerDoc* pServerDoc, BOOL bAutoDelete)
    : COleServerItem(pServerDoc, bAutoDelete) {}

CDocObjectServerItem::~CDocObjectServerItem() = default;

#include "app/document/CVARDOManagerSrvrItem.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/ole/COleClientItem.h"
#include "app/document/CVARDOManagerDoc.h"

IMPLEMENT_DYNAMIC(CVARDOManagerSrvrItem, CDocObjectServerItem)

CVARDOManagerSrvrItem::CVARDOManagerSrvrItem(CVARDOManagerDoc* pContainerDoc)
    : CDocObjectServerItem(pContainerDoc, TRUE) {}

CVARDOManagerSrvrItem::~CVARDOManagerSrvrItem() = default;

BOOL CVARDOManagerSrvrItem::OnGetExtent(DWORD nDrawAspect, CSize& rSize) {
    if (nDrawAspect != DVASPECT_CONTENT)
        return CDocObjectServerItem::OnGetExtent(nDrawAspect, rSize);
    rSize = CSize(kExtent, kExtent);
    return TRUE;
}

BOOL CVARDOManagerSrvrItem::OnDraw(CDC* pDC, CSize&) {
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowOrg(0, 0);
    pDC->SetWindowExt(kExtent, kExtent);
    if (COleClientItem* item = GetDocument() != nullptr ? GetDocument()->GetFirstClientItem() : nullptr) {
        const CRect bounds(10, 10, 1010, 1010);
        item->Draw(pDC, &bounds);
    }
    return TRUE;
}

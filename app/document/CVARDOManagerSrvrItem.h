// The item that represents the workspace document when it is embedded elsewhere: a square of
// 3000 × 3000 HIMETRIC with the document's first client item drawn into it.
#pragma once

#include "afxwin/ole/COleServerItem.h"

class CVARDOManagerDoc;

class CVARDOManagerSrvrItem : public CDocObjectServerItem {
    DECLARE_DYNAMIC(CVARDOManagerSrvrItem)
public:
    static constexpr int kExtent = 3000;

    explicit CVARDOManagerSrvrItem(CVARDOManagerDoc* pContainerDoc);
    ~CVARDOManagerSrvrItem() override;

    BOOL OnGetExtent(DWORD nDrawAspect, CSize& rSize) override;
    BOOL OnDraw(CDC* pDC, CSize& rSize) override;
};

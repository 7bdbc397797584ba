#include "app/ui/framework/CVARDOResizablePage.h"

IMPLEMENT_DYNCREATE(CVARDOResizablePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOResizablePage, CPropertyPage)
ON_WM_SIZE()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CVARDOResizablePage::CVARDOResizablePage() = default;

CVARDOResizablePage::CVARDOResizablePage(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}

CVARDOResizablePage::CVARDOResizablePage(LPCSTR lpszTemplateName, UINT nIDCaption)
    : CPropertyPage(lpszTemplateName, nIDCaption) {}

CVARDOResizablePage::~CVARDOResizablePage() = default;

void CVARDOResizablePage::OnSize(UINT nType, int cx, int cy) {
    CPropertyPage::OnSize(nType, cx, cy);
    ArrangeLayout();
}

BOOL CVARDOResizablePage::OnEraseBkgnd(CDC* pDC) {
    if (pDC == nullptr) // the layer may erase without a DC
        return CPropertyPage::OnEraseBkgnd(pDC);
    EraseBackground(pDC);
    return TRUE;
}

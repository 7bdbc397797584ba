// A property page with the four resizable parts: anchored controls arranged on every size
// change and the background erased around them.
#pragma once

#include "afxwin/dialogs/CPropertyPage.h"
#include "app/ui/framework/CVARDOResizableGrip.h"
#include "app/ui/framework/CVARDOResizableLayout.h"
#include "app/ui/framework/CVARDOResizableMinMax.h"
#include "app/ui/framework/CVARDOResizableState.h"

class CVARDOResizablePage : public CPropertyPage,
                            public CVARDOResizableLayout,
                            public CVARDOResizableGrip,
                            public CVARDOResizableMinMax,
                            public CVARDOResizableState {
    DECLARE_DYNCREATE(CVARDOResizablePage)
public:
    CVARDOResizablePage();
    explicit CVARDOResizablePage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CVARDOResizablePage(LPCSTR lpszTemplateName, UINT nIDCaption = 0);
    ~CVARDOResizablePage() override;

    CWnd* GetResizableWindow() override { return this; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};

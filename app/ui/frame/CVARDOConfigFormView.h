// The form view of the configuration pages of the connected device.
// What the workspace document asks of it is virtual, so that tests put a recording view in its place.
#pragma once

#include "afx/CString.h"
#include "afxwin/docview/CView.h"

class CVARDOConfigFormView : public CView {
    DECLARE_DYNCREATE(CVARDOConfigFormView)
public:
    CVARDOConfigFormView();
    ~CVARDOConfigFormView() override;

    // Every page back to the not-connected state.
    virtual void ResetAllPages();
    // The active page read again from the device (its argument FALSE). The settings pages' work
    // fills it in; until then there is no page to update.
    virtual void UpdateActivePage(BOOL /*fromModel*/) {}

protected:
    void OnDraw(CDC* pDC) override;
};

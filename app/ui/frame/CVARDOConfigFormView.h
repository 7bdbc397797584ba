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
    // The shown page again from the device; with TRUE also what it sends.
    virtual void UpdateActivePage(BOOL bSend);

protected:
    void OnDraw(CDC* pDC) override;
};

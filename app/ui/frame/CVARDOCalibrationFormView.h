// The form view of the calibration pages of the connected device.
// What the workspace document asks of it is virtual, so that tests put a recording view in its place.
#pragma once

#include "afx/CString.h"
#include "afxwin/docview/CView.h"

class CVARDOCalibrationFormView : public CView {
    DECLARE_DYNCREATE(CVARDOCalibrationFormView)
public:
    CVARDOCalibrationFormView();
    ~CVARDOCalibrationFormView() override;

    // Every page back to the not-connected state.
    virtual void ResetAllPages();
    // The shown page again from the device; with TRUE also what it sends.
    virtual void UpdateActivePage(BOOL bSend);
    // The VE24 module's page for a device that has one; FALSE until the calibration pages exist.
    virtual BOOL InitializeVE24();

protected:
    void OnDraw(CDC* pDC) override;
};

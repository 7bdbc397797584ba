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
    // The active page read again from the device. The settings pages' work fills it in; until
    // then there is no page to update.
    virtual void UpdateActivePage() {}

protected:
    void OnDraw(CDC* pDC) override;
};

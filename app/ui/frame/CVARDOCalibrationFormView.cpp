#include "app/ui/frame/CVARDOCalibrationFormView.h"

IMPLEMENT_DYNCREATE(CVARDOCalibrationFormView, CView)

CVARDOCalibrationFormView::CVARDOCalibrationFormView() = default;

CVARDOCalibrationFormView::~CVARDOCalibrationFormView() = default;

void CVARDOCalibrationFormView::ResetAllPages() {}

void CVARDOCalibrationFormView::UpdateActivePage(BOOL) {}

void CVARDOCalibrationFormView::OnDraw(CDC*) {}

BOOL CVARDOCalibrationFormView::InitializeVE24() {
    return FALSE;
}

/*
 * Runs the property sheet's message pretranslation inside a guard whose fallback, FALSE, lets the
 * message go on to its normal dispatch.
 */
#include "app/ui/pages/calibration/CVARDOCalibrationPropSheet.h"

#include "app/core/Guard.h"

IMPLEMENT_DYNAMIC(CVARDOCalibrationPropSheet, CPropertySheet)

CVARDOCalibrationPropSheet::CVARDOCalibrationPropSheet() = default;

BOOL CVARDOCalibrationPropSheet::PreTranslateMessage(MSG* pMsg) {
    return vardo::Guarded("CVARDOCalibrationPropSheet::PreTranslateMessage", FALSE,
                          [&] { return CPropertySheet::PreTranslateMessage(pMsg); });
}

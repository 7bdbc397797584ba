// The sheet of the calibration form view: a borderless child with the standard rows of tabs,
// one page for each kind of input and output of the connected device.
#pragma once

#include "afxwin/dialogs/CPropertySheet.h"

class CVARDOCalibrationPropSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CVARDOCalibrationPropSheet)
public:
    CVARDOCalibrationPropSheet();

    BOOL PreTranslateMessage(MSG* pMsg) override;
};

// "Gas / Wasser Zähler" (template 216): the factor of a gas or water counter input from its
// pulses per 1000 l, computed as the electricity calculator computes it.
#pragma once

#include "app/ui/dialogs/instructions/CVARDOCurrentCalcDlg.h"

class CVARDOWaterGasCalcDlg : public CVARDOCurrentCalcDlg {
public:
    explicit CVARDOWaterGasCalcDlg(CWnd* pParent = nullptr);

protected:
    DECLARE_MESSAGE_MAP()
};

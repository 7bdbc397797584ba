/*
 * Gives the inherited calculator its own template and control ids, and routes this template's
 * button to the inherited OnButtonCurrentCalc; the calculation itself stays in the base class.
 */
#include "app/ui/dialogs/instructions/CVARDOWaterGasCalcDlg.h"

#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOWaterGasCalcDlg, CVARDOCurrentCalcDlg)
ON_BN_CLICKED(IDC_VARDO_WATER_GAS_CALCULATE, OnButtonCurrentCalc)
END_MESSAGE_MAP()

// "Berechnung" stays enabled throughout; an empty field computes nothing.
CVARDOWaterGasCalcDlg::CVARDOWaterGasCalcDlg(CWnd* pParent)
    : CVARDOCurrentCalcDlg(IDD_VARDO_WATER_GAS_CALC_DLG,
                           {IDC_VARDO_WATER_GAS_PULSES, IDC_VARDO_WATER_GAS_FACTOR, IDC_VARDO_WATER_GAS_CALCULATE},
                           false, pParent) {}

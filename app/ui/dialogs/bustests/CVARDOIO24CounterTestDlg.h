// "VE24Zähler - Ausleseergebnis " (template 607) for a VE24 counter entry: "Start" asks the
// device's VE24 module once for the counters the instruction makes active and lists one row per
// active input with its value and the instruction's unit. The element page opens it modally.
#pragma once

#include "afx/CStringArray.h"
#include "app/ui/dialogs/bustests/CVARDOBusGridTestDlg.h"

class CVARDOIO24CounterTestDlg : public CVARDOBusGridTestDlg {
public:
    enum { IDD = 607 };

    explicit CVARDOIO24CounterTestDlg(CWnd* pParent = nullptr);

protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    bool Initialize() override;

private:
    bool FillListCtrlWithValues(IIO24CounterDataCollection* collection);

    // The 24 unit texts of the instruction, taken by each read.
    CStringArray m_counterUnits;
};

// "VE24Status - Ausleseergebnis " (template 620) for a VE24 state entry: "Start" reads the 24
// input states of the device's VE24 module once, stores them in the entry's instruction and
// lists every state input that the instruction defines with its state and unit. The element
// page opens it modally.
#pragma once

#include "app/ui/dialogs/bustests/CVARDOBusGridTestDlg.h"

class CVARDOIO24StateInstruction;

class CVARDOIO24StateTestDlg : public CVARDOBusGridTestDlg {
public:
    enum { IDD = 620 };

    explicit CVARDOIO24StateTestDlg(CWnd* pParent = nullptr);

protected:
    bool Initialize() override;

private:
    bool FillListCtrlWithValues();

    CVARDOIO24StateInstruction* m_pStateInstruction = nullptr;
};

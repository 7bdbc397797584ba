// The test of a calculator entry on the connected device (template 305): "Start" builds the
// server's calculator from the entry's instruction (or takes the compiled object of a formula
// calculator) and lets the device compute it once with its current values.
#pragma once

#include "app/ui/dialogs/bustests/CVARDOEntryTestDlg.h"

class CVARDOCalculatorTestDlg : public CVARDOEntryTestDlg {
public:
    explicit CVARDOCalculatorTestDlg(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    void OnCalculatorTest();

private:
    bool Initialize();
    bool IsDeviceConnected();
    // The plain calculator's server object, or null after a logged build failure.
    CComPtr<ICalculatorInstruction> BuildCalculator();
    void ShowResult(const VARIANT& result);

    DECLARE_MESSAGE_MAP()
};

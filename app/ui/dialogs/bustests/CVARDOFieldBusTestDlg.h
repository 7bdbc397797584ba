// "FeldBus - Ausleseergebnis " (template 418) for a field-bus read entry: "Start" runs the
// entry's command once through the connected device and shows the device's raw answer. The
// element page opens it modally with the entry once the field-bus editor accepted its fields.
#pragma once

#include "app/ui/dialogs/bustests/CVARDOBusResultTestDlg.h"

class CVARDOFieldInstruction;

class CVARDOFieldBusTestDlg : public CVARDOBusResultTestDlg {
public:
    enum { IDD = 418 };

    explicit CVARDOFieldBusTestDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnButtonStart();
    DECLARE_MESSAGE_MAP()

    bool Initialize() override;

private:
    CVARDOFieldInstruction* m_pInstruction = nullptr;
};

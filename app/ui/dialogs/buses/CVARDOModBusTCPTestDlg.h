// "ModBus - Ausleseergebnis " (template 405) for a Modbus TCP program entry: the Modbus test
// dialog reading through the server's Modbus TCP instruction. The element page opens it modally
// with the entry once the editor's checks passed.
#pragma once

#include "app/ui/dialogs/bustests/CVARDOModBusTestDlg.h"

class CVARDOModBusTCPTestDlg : public CVARDOModBusTestDlg {
public:
    explicit CVARDOModBusTCPTestDlg(CWnd* pParent = nullptr);

protected:
    CComPtr<IModBusDataCollection> ReadCollection(IVardoConnection& connection, const CString& where) override;
    // "Hex Frame".
    void OnButtonCopy();
    DECLARE_MESSAGE_MAP()
};

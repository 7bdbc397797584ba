// "SBus - Ausleseergebnis " (template 591) for an S-Bus entry: "Start" reads the controller once
// through the connected device and lists every value read, scaled with the offset and factor of
// its value configuration, with its name and unit. The element page opens it modally with the
// entry once the S-Bus editor accepted its fields.
#pragma once

#include "app/ui/dialogs/bustests/CVARDOBusTestDlg.h"

class CVARDOSBusTestDlg : public CVARDOBusTestDlg {
public:
    enum { IDD = 591 };

    explicit CVARDOSBusTestDlg(CWnd* pParent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    void OnButtonStart();
    DECLARE_MESSAGE_MAP()

private:
    bool Initialize();
    void FillListCtrlWithValues(ISBusInstruction& server, ISBusDataCollection* collection,
                                IVardoConnection& connection);

    CStatic m_listPlace;
};

// The wireless receiver dialog's page "Tabelleneinträge": the receiver's known devices and the
// devices it has heard, in one grid of device rows, filtered by kind and protocol, with the panel
// of the shown row beside it.
#pragma once

#include "app/ui/controls/CTroviListX.h"

#include "afxwin/dialogs/CDialog.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class NYXWirelessTableDlg : public CDialog {
public:
    // `connection` is the receiver dialog's, possibly empty.
    NYXWirelessTableDlg(IVardoConnection* connection, CWnd* pParent = nullptr);
    ~NYXWirelessTableDlg() override;

    CTroviListX& GetGrid() { return m_troviList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CComPtr<IVardoConnection> m_pConnection;
    CComPtr<INYXWirelessReceiver> m_pReceiver;
    CTroviListX m_troviList;

private:
    BOOL InitDialogFields();
};

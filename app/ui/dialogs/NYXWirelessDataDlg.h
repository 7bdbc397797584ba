// The wireless receiver dialog's page "Messdaten": the wireless readings the device logged in
// its memory for a time range, one column per known wireless device, one row per reading.
#pragma once

#include "app/ui/controls/CTroviListX.h"

#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/dialogs/CDialog.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class NYXWirelessDataDlg : public CDialog {
public:
    // `connection` is the receiver dialog's, possibly empty.
    NYXWirelessDataDlg(IVardoConnection* connection, CWnd* pParent = nullptr);
    ~NYXWirelessDataDlg() override;

    CTroviListX& GetGrid() { return m_troviList; }
    // The range always ends at the moment of reading.
    void InitTimeRange();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CComPtr<IVardoConnection> m_pConnection;
    CComPtr<INYXWirelessReceiver> m_pReceiver;
    CTroviListX m_troviList;
    CDateTimeCtrl m_from;
    CDateTimeCtrl m_to;
};

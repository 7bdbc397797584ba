// The wireless receiver dialog's page "Netzwerkvariablen": the device's network variables in a
// grid, the wireless ones (IDs 2000 to 6000) named after their device in the receiver's
// known-device table, the standard ones (above 6000) on request.
#pragma once

#include "app/ui/framework/CTroviListX.h"

#include "afx/CString.h"
#include "afxwin/dialogs/CDialog.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class NYXWirelessNVDlg : public CDialog {
public:
    // `connection` is the receiver dialog's, possibly empty.
    NYXWirelessNVDlg(IVardoConnection* connection, CWnd* pParent = nullptr);

    bool ReadVariables();
    CTroviListX& GetGrid() { return m_troviList; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnBnClickedBtnRead();

    DECLARE_MESSAGE_MAP()

    CComPtr<IVardoConnection> m_pConnection;
    CComPtr<INetworkVariables> m_pVariables;
    CTroviListX m_troviList;

private:
    void InitGrid();
    void SetStatus(UINT textId);
    // The name of variable `id`: "-" for one of no wireless device, else its device's entry name;
    // false when the device has no entry.
    static bool NameOf(unsigned id, INYXWirelessKnownDeviceSet* devices, CString& name);
};

// "Konfiguration externer Funkgeräte": the tab host over the wireless receivers of the connected
// device. Its pages are the known-device table, the wireless data and the network variables; its
// menu opens the port configuration, clears the receiver's known-device table, shows the help
// page and the about box.
#pragma once

#include "afxwin/dialogs/CDialog.h"
#include "afxwin/controls/CTabCtrl.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <array>

class NYXWirelessReceiverDlg : public CDialog {
public:
    // `connection` is the document's current connection, possibly empty.
    NYXWirelessReceiverDlg(IVardoConnection* connection, CWnd* pParent = nullptr);
    ~NYXWirelessReceiverDlg() override;

    // The pages share one rectangle below the tab items; 0 after a failure.
    int SetRectangle();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTcnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnComPortConfiguration();
    void OnResetTable();
    void OnHelp();
    void OnInfo();

    DECLARE_MESSAGE_MAP()

    CTabCtrl m_tabCtrl;
    CComPtr<IVardoConnection> m_pConnection;
    CComPtr<INYXWirelessReceiver> m_pReceiver;
    // In tab order: known devices, data, network variables.
    std::array<CDialog*, 3> m_pages{};
    int m_nShownPage = 0;

private:
    void DestroyPages();
};

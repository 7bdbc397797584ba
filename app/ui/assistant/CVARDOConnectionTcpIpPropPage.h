// The assistant's TCP/IP connection page (template 498, "TCP/IP"): the device's address, port
// and password; the address starts as the device's current address.
#pragma once

#include "afxwin/controls/CEdit.h"
#include "app/ui/assistant/CVARDOConnectionBasePropPage.h"
#include "app/ui/controls/CVARDOIPAddressCtrl.h"

class CVARDOTcpIp;

class CVARDOConnectionTcpIpPropPage : public CVARDOConnectionBasePropPage {
    DECLARE_DYNCREATE(CVARDOConnectionTcpIpPropPage)
public:
    CVARDOConnectionTcpIpPropPage();

    // "Übernehmen" has nothing to keep on this page.
    BOOL ApplyPageProperty();

    CString m_strAddress;
    CString m_strPort = "2083";
    CString m_strPassword;
    NYXAutoRelease<CVARDOTcpIp> m_tcpIp;
    CVARDOIPAddressCtrl m_address;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void ReadFields() override;
    bool HasKeyMembers() const override;
    CComPtr<IVardoConnection> Connect() override;
    void WriteRecord(CVARDOConnection& record) const override;
    bool PrepareFields() override;
    DECLARE_MESSAGE_MAP()
};

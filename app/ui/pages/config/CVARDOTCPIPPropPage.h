// Page 0 of the configuration sheet: the connected device's network settings. The configured
// ones (host name, domain, name server, fixed address, mask, gateway, DHCP) are edited and
// applied to the device and to every workspace device with the same MAC address; the ones the
// device uses now are shown read-only.
#pragma once

#include "app/model/CVARDOTcpIp.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/CVARDOLoadingDevicePage.h"

class CVARDOTCPIPPropPage : public CVARDOLoadingDevicePage<CVARDOTCPIPPropPage, CVARDOConfigBasePropPage> {
    DECLARE_DYNCREATE(CVARDOTCPIPPropPage)
public:
    CVARDOTCPIPPropPage();

    BOOL OnInitDialog() override;

    // The page protocol of the configuration form view.
    BOOL EmptyPage();
    BOOL UpdateEditField();
    BOOL UpdateActive();

    CString m_strHostName, m_strDomain, m_strNameServer, m_strDefaultIP, m_strNetmask, m_strGateway;
    CString m_strActiveIP, m_strActiveNetmask, m_strActiveGateway, m_strMacAddress;
    int m_nDHCP = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL InitValues();
    BOOL IsEdited();
    void TcpIpRead();
    void OnEdited();
    void OnButtonTcpIpRead();
    void OnButtonTcpIpFill();
    void OnButtonHelp();

    CVARDOTroviEdit m_hostNameEdit;
    NYXAutoRelease<CVARDOTcpIp> m_tcpIp;

    DECLARE_MESSAGE_MAP()
};

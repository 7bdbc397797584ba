// The page of the connected device's modem: the PIN (or number of rings) and the baud rate, the
// GPRS access with presets for four public mobile networks, and the white and black list. Each
// group has its own apply button and sends its own part of the record.
#pragma once

#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/CVARDOLoadingDevicePage.h"

#include "afxwin/controls/CComboBox.h"

class CVARDOModem;

class CVARDOModemPropPage : public CVARDOLoadingDevicePage<CVARDOModemPropPage, CVARDOConfigBasePropPage> {
    DECLARE_DYNCREATE(CVARDOModemPropPage)
public:
    // The entries of the provider list, in their order.
    enum Provider { kGsmCsd, kManual, kTMobile, kVodafone, kEPlus, kO2 };

    CVARDOModemPropPage();

    BOOL OnInitDialog() override;

    // The page protocol of the configuration form view.
    BOOL UpdateActive();
    BOOL EmptyPage();
    BOOL UpdateEditField();

    // The provider entry that a stored access point stands for.
    static int ProviderOfAccessPoint(const CString& accessPoint);

    CString m_strType, m_strPin, m_strBaud;
    CString m_strAccessPoint, m_strUser, m_strPassword, m_strProxy1, m_strProxy2, m_strProjectKey, m_strList;
    UINT m_nProxy1Port = 0;
    UINT m_nProxy2Port = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL InitValues();
    void ModemRead();
    int EnableProviderFields();
    // The GPRS group's or the list's fields, as the provider chosen says, into the record;
    // FALSE when a port does not pass.
    BOOL StoreProviderFields();
    void OnButtonModemRead();
    void OnButtonModemFill();
    void OnButtonGprsFill();
    void OnButtonListFill();
    void OnPinChange();
    void OnBaudChange();
    void OnProviderChange();
    void OnProjectKeyChange();
    void OnButtonGprsHelp();
    void OnButtonListHelp();

    CVARDOModem* m_pModem = nullptr;
    CComboBox m_baudList;
    CComboBox m_providerList;

    DECLARE_MESSAGE_MAP()
};

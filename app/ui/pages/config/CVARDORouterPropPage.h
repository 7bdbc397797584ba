// The page of the connected device's Modbus slave settings: whether the device answers Modbus
// requests over the network and on its RS-485 line, with the network port, the line's baud rate
// and parity, and the byte orders and register data types of both sides.
#pragma once

#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/CVARDOLoadingDevicePage.h"
#include "app/ui/pages/config/CVARDORouterControls.h"

#include "afxwin/controls/CComboBox.h"

class CVARDORouter;

class CVARDORouterPropPage : public CVARDOLoadingDevicePage<CVARDORouterPropPage, CVARDOConfigBasePropPage> {
    DECLARE_DYNCREATE(CVARDORouterPropPage)
public:
    CVARDORouterPropPage();

    BOOL OnInitDialog() override;

    // The page protocol of the configuration form view.
    BOOL UpdateActive();
    BOOL EmptyPage();
    BOOL UpdateEditField();

    BOOL m_bUdpSlave = FALSE;
    BOOL m_bRS485Slave = FALSE;
    CString m_strPort;
    CString m_strSpeed;
    CString m_strParity;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL Initialize();
    BOOL InitValues();
    void RouterRead();
    void OnCheckUdpSlave();
    void OnCheckSbRs485Slave();
    void OnEditchangeComboRs485slave();
    void OnEditchangeComboParity();
    void OnChangeEditUdpSlavePort();
    void OnButtonRouterRead();
    void OnButtonRouterFill();

    CVARDORouter* m_pRouter = nullptr;
    const CVARDORouterControls m_controls{*this};
    CVARDOTroviEdit m_portEdit;
    CComboBox m_baudList;
    CComboBox m_parityList;

    DECLARE_MESSAGE_MAP()

private:
    // Once the page has loaded: the entry chosen in `list`, if any, into `text`, under the guard
    // of `handler`.
    void TakeSelectionAs(const CComboBox& list, CString& text, const char* handler);
};

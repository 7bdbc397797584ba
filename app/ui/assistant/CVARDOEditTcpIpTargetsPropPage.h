// The assistant's page of the three TCP/IP targets to which the device sends its messages
// (template 514, "TCP/IP Ziele"): address, port and name of each. The record keeps what the
// device reported until an apply; an address the installer did not touch goes back to the
// device as the device gave it, also when the address control cannot show it.
#pragma once

#include "afxwin/controls/CEdit.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"
#include "app/ui/controls/CVARDOIPAddressCtrl.h"

class CVARDOTcpIpTargets;

class CVARDOEditTcpIpTargetsPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditTcpIpTargetsPropPage)
public:
    static constexpr int kTargets = 3;

    CVARDOEditTcpIpTargetsPropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    // A stored address the address control can show: trimmed, digits and points, one to three
    // digits a group, no group above 255. `text` comes back trimmed.
    static bool ShowableAddress(CString& text);

    CString m_strAddress[kTargets];
    CString m_strPort[kTargets];
    CString m_strName[kTargets];
    CVARDOTcpIpTargets* m_pTcpIpTargets = nullptr;

    CVARDOIPAddressCtrl m_ipAddress[kTargets];
    CEdit m_editPort[kTargets];
    CEdit m_editName[kTargets];

protected:
    BOOL Initialize() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void AnchorControls() override;
    bool PassesCheck() override { return m_pTcpIpTargets != nullptr; }
    void OnChangeEdit();
    void OnAddressFieldChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void ShowRecord();
    void ReadControls();
    CString RecordAddress(int target) const;
    CString RecordPort(int target) const;
    CString RecordName(int target) const;
    void StoreInto(CVARDOTcpIpTargets& targets) const;

    // Whether the installer changed a field of a target's address.
    bool m_bAddressEdited[kTargets] = {};
};

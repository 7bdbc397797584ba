#include "app/ui/assistant/CVARDOEditTcpIpTargetsPropPage.h"

#include "afxwin/controls/IPAddressCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/device/CVARDOTcpIpTargetsExchange.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTcpIpTargets.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/config/CVARDOTcpIpTargetsFields.h"

#include <cstdlib>

namespace {

using TcpIpTargetsFields = CVARDOTcpIpTargetsFields;

constexpr int kHighestGroup = 255;

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditTcpIpTargetsPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditTcpIpTargetsPropPage, CVARDOAssistantDevicePage)
ON_EN_CHANGE(IDC_VARDO_TCPTARGET_PORT1, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_TCPTARGET_NAME1, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_TCPTARGET_PORT2, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_TCPTARGET_NAME2, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_TCPTARGET_PORT3, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_TCPTARGET_NAME3, OnChangeEdit)
ON_NOTIFY(IPN_FIELDCHANGED, IDC_VARDO_TCPTARGET_ADDRESS1, OnAddressFieldChanged)
ON_NOTIFY(IPN_FIELDCHANGED, IDC_VARDO_TCPTARGET_ADDRESS2, OnAddressFieldChanged)
ON_NOTIFY(IPN_FIELDCHANGED, IDC_VARDO_TCPTARGET_ADDRESS3, OnAddressFieldChanged)
END_MESSAGE_MAP()

CVARDOEditTcpIpTargetsPropPage::CVARDOEditTcpIpTargetsPropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditTcpIpTargetsPropPage)) {}

void CVARDOEditTcpIpTargetsPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantDevicePage::DoDataExchange(pDX);
    for (int target = 0; target < kTargets; ++target) {
        DDX_Control(pDX, TcpIpTargetsFields::AddressOf(target).id, m_ipAddress[target]);
        DDX_Control(pDX, TcpIpTargetsFields::PortOf(target).id, m_editPort[target]);
        DDX_Control(pDX, TcpIpTargetsFields::NameOf(target).id, m_editName[target]);
    }
}

void CVARDOEditTcpIpTargetsPropPage::AnchorControls() {
    for (int target = 0; target < kTargets; ++target)
        AddAnchor(TcpIpTargetsFields::NameOf(target).id, AnchorTopLeft, AnchorTopRight);
}

bool CVARDOEditTcpIpTargetsPropPage::ShowableAddress(CString& text) {
    if (!CVARDOIPAddressCtrl::ParseAddress(text))
        return false;
    int group = 0;
    for (int index = 0; index <= text.GetLength(); ++index) {
        if (index == text.GetLength() || text[index] == '.') {
            if (group > kHighestGroup)
                return false;
            group = 0;
        } else {
            group = group * 10 + (text[index] - '0');
        }
    }
    return true;
}

CString CVARDOEditTcpIpTargetsPropPage::RecordAddress(int target) const {
    return (m_pTcpIpTargets->*TcpIpTargetsFields::AddressOf(target).get)();
}

CString CVARDOEditTcpIpTargetsPropPage::RecordName(int target) const {
    return (m_pTcpIpTargets->*TcpIpTargetsFields::NameOf(target).get)();
}

CString CVARDOEditTcpIpTargetsPropPage::RecordPort(int target) const {
    return (m_pTcpIpTargets->*TcpIpTargetsFields::PortOf(target).get)();
}

BOOL CVARDOEditTcpIpTargetsPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        if (!InitializeCommon(true))
            return FALSE;
        if (!Kept(m_pTcpIpTargets, m_device->GetConfigurationCollection()->GetTcpIpTargets(),
                  "Failed to get TCP/IP targets record"))
            return FALSE;
        CVARDOTcpIpTargetsExchange::Targets read;
        if (!ReadAtInitialize(CVARDOTcpIpTargetsExchange(*m_pConnection).Read(read), "Failed to get TCP/IP targets"))
            return FALSE;
        CVARDOTcpIpTargetsExchange::Store(read, *m_pTcpIpTargets);
        ShowRecord();
        return TRUE;
    });
}

// An address the control cannot show is logged and shown as 0.0.0.0; the record and the page
// value keep it as the device gave it until the installer changes the control.
void CVARDOEditTcpIpTargetsPropPage::ShowRecord() {
    for (int target = 0; target < kTargets; ++target) {
        CString address = RecordAddress(target);
        if (!ShowableAddress(address)) {
            CString line;
            line.Format("Invalid IP address %i", target + 1);
            LogFailureAt("Initialize", line);
            address = "0.0.0.0";
        }
        m_ipAddress[target].SetAddress(address);
        m_editPort[target].SetWindowText(RecordPort(target));
        m_editName[target].SetWindowText(RecordName(target));
    }
    for (int target = 0; target < kTargets; ++target) {
        m_strAddress[target] = RecordAddress(target);
        m_strPort[target] = RecordPort(target);
        m_strName[target] = RecordName(target);
        m_bAddressEdited[target] = false;
    }
}

void CVARDOEditTcpIpTargetsPropPage::ReadControls() {
    for (int target = 0; target < kTargets; ++target) {
        if (m_bAddressEdited[target])
            m_ipAddress[target].GetAddress(m_strAddress[target]);
        m_editPort[target].GetWindowText(m_strPort[target]);
        m_editName[target].GetWindowText(m_strName[target]);
    }
}

void CVARDOEditTcpIpTargetsPropPage::OnChangeEdit() {
    TakeChange("OnChangeEdit", m_pTcpIpTargets != nullptr, [&] { ReadControls(); });
}

void CVARDOEditTcpIpTargetsPropPage::OnAddressFieldChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    vardo::Guarded(Where("OnAddressFieldChanged"), [&] {
        for (int target = 0; target < kTargets; ++target) {
            const auto address = static_cast<UINT_PTR>(TcpIpTargetsFields::AddressOf(target).id);
            if (pNMHDR != nullptr && pNMHDR->idFrom == address)
                m_bAddressEdited[target] = true;
        }
        OnChangeEdit();
    });
}

BOOL CVARDOEditTcpIpTargetsPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        if (m_pTcpIpTargets == nullptr || !m_bRead)
            return FALSE;
        for (int target = 0; target < kTargets; ++target)
            if (m_strAddress[target].CompareNoCase(RecordAddress(target)) != 0)
                return TRUE;
        for (int target = 0; target < kTargets; ++target)
            if (m_strPort[target].CompareNoCase(RecordPort(target)) != 0)
                return TRUE;
        for (int target = 0; target < kTargets; ++target)
            if (m_strName[target].CompareNoCase(RecordName(target)) != 0)
                return TRUE;
        return FALSE;
    });
}

void CVARDOEditTcpIpTargetsPropPage::StoreInto(CVARDOTcpIpTargets& targets) const {
    for (int target = 0; target < kTargets; ++target) {
        (targets.*TcpIpTargetsFields::AddressOf(target).set)(m_strAddress[target]);
        (targets.*TcpIpTargetsFields::PortOf(target).set)(m_strPort[target]);
        (targets.*TcpIpTargetsFields::NameOf(target).set)(m_strName[target]);
    }
}

// A port above the device's 16 bits makes the server refuse the call: the apply fails through
// the catch-all and the record stays.
BOOL CVARDOEditTcpIpTargetsPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(m_pTcpIpTargets != nullptr && m_pConnection != nullptr, "ApplyPageProperty",
                       "No TCP/IP targets or connection"))
            return FALSE;
        ReadControls();
        CVARDOTcpIpTargets edited = *m_pTcpIpTargets;
        StoreInto(edited);
        if (!CheckedAt(CVARDOTcpIpTargetsExchange(*m_pConnection).Write(edited), "ApplyPageProperty",
                       "Failed to set TCP/IP targets"))
            return FALSE;
        StoreInto(*m_pTcpIpTargets);
        return TRUE;
    });
}

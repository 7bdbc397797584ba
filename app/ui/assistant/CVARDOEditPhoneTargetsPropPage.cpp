#include "app/ui/assistant/CVARDOEditPhoneTargetsPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/ui/Resource.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"

namespace {

constexpr UINT kPhoneNumberIds[] = {IDC_VARDO_PHONE_NUMBER1, IDC_VARDO_PHONE_NUMBER2, IDC_VARDO_PHONE_NUMBER3};
constexpr UINT kPhoneNameIds[] = {IDC_VARDO_PHONE_NAME1, IDC_VARDO_PHONE_NAME2, IDC_VARDO_PHONE_NAME3};

} // namespace

IMPLEMENT_DYNCREATE(CVARDOEditPhoneTargetsPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditPhoneTargetsPropPage, CVARDOAssistantDevicePage)
ON_EN_CHANGE(IDC_VARDO_PHONE_NUMBER1, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_PHONE_NUMBER2, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_PHONE_NUMBER3, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_PHONE_NAME1, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_PHONE_NAME2, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_PHONE_NAME3, OnChangeEdit)
ON_EN_CHANGE(IDC_VARDO_PHONE_GATEWAY, OnChangeEdit)
ON_CBN_SELCHANGE(IDC_VARDO_PHONE_PROTOCOL, OnSelchangeProtocol)
END_MESSAGE_MAP()

CVARDOEditPhoneTargetsPropPage::CVARDOEditPhoneTargetsPropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditPhoneTargetsPropPage)) {}

CVARDOEditPhoneTargetsPropPage::~CVARDOEditPhoneTargetsPropPage() = default;

void CVARDOEditPhoneTargetsPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantDevicePage::DoDataExchange(pDX);
    for (int target = 0; target < kTargets; ++target) {
        DDX_Control(pDX, kPhoneNumberIds[target], m_editNumber[target]);
        DDX_Control(pDX, kPhoneNameIds[target], m_editName[target]);
    }
    DDX_Control(pDX, IDC_VARDO_PHONE_GATEWAY, m_editSmsGateway);
    DDX_Control(pDX, IDC_VARDO_PHONE_PROTOCOL, m_comboProtocol);
}

void CVARDOEditPhoneTargetsPropPage::AnchorControls() {
    for (UINT id : kPhoneNameIds)
        AddAnchor(id, AnchorTopLeft, AnchorTopRight);
    AddAnchor(IDC_VARDO_PHONE_PROTOCOL, AnchorTopLeft, AnchorTopRight);
}

BOOL CVARDOEditPhoneTargetsPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize").c_str(), FALSE, [&]() -> BOOL {
        m_protocolNames.RemoveAll();
        m_protocolNames.Add("UCP");
        m_protocolNames.Add("GSM");
        m_comboProtocol.ResetContent();
        if (!InitializeCommon(true))
            return FALSE;
        m_bRead = false;
        m_pTelephoneTargets = m_device->GetConfigurationCollection()->GetTelephoneTargets();
        if (m_pTelephoneTargets == nullptr) {
            LogFailureAt("Initialize", "Failed to get phone targets");
            return FALSE;
        }
        CComBSTR number[kTargets], name[kTargets], gateway, protocol;
        CComVariant result;
        com::ThrowIfFailed(m_pConnection->GetPhoneNumbers(&number[0], &name[0], &number[1], &name[1], &number[2],
                                                          &name[2], &gateway, &protocol, &result));
        if (!m_variant.ToBool(result)) {
            LogFailureAt("Initialize", "Failed to get telephone targets");
            return FALSE;
        }
        m_bRead = true;
        const auto text = [](const CComBSTR& value) { return zuk::CStringUtility::bstrToCString(value); };
        for (int target = 0; target < kTargets; ++target) {
            m_strNumber[target] = text(number[target]);
            m_strName[target] = text(name[target]);
        }
        m_strSmsGateway = text(gateway);
        m_strProtocol = text(protocol);
        StoreIntoRecord();
        for (INT_PTR index = 0; index < m_protocolNames.GetSize(); ++index)
            m_comboProtocol.AddString(m_protocolNames[index]);
        ShowRecord();
        return TRUE;
    });
}

// The edits first: each text set reads the edits back, so the members follow the record only
// once every edit shows it. The sorted list is searched by text, never by position.
void CVARDOEditPhoneTargetsPropPage::ShowRecord() {
    for (int target = 0; target < kTargets; ++target) {
        m_editNumber[target].SetWindowText(m_pTelephoneTargets->GetNumber(target + 1));
        m_editName[target].SetWindowText(m_pTelephoneTargets->GetName(target + 1));
    }
    m_editSmsGateway.SetWindowText(m_pTelephoneTargets->GetSmsGateway());
    for (int target = 0; target < kTargets; ++target) {
        m_strNumber[target] = m_pTelephoneTargets->GetNumber(target + 1);
        m_strName[target] = m_pTelephoneTargets->GetName(target + 1);
    }
    m_strSmsGateway = m_pTelephoneTargets->GetSmsGateway();
    m_strProtocol = m_pTelephoneTargets->GetProtocol();
    int selection = -1;
    for (int index = 0; index < m_comboProtocol.GetCount(); ++index) {
        CString entry;
        m_comboProtocol.GetLBText(index, entry);
        if (entry.CompareNoCase(m_strProtocol) == 0)
            selection = index;
    }
    m_comboProtocol.SetCurSel(selection);
}

void CVARDOEditPhoneTargetsPropPage::ReadEdits() {
    for (int target = 0; target < kTargets; ++target) {
        m_editNumber[target].GetWindowText(m_strNumber[target]);
        m_editName[target].GetWindowText(m_strName[target]);
    }
    m_editSmsGateway.GetWindowText(m_strSmsGateway);
}

CString CVARDOEditPhoneTargetsPropPage::SelectedProtocol() const {
    CString entry;
    const int selection = m_comboProtocol.GetCurSel();
    if (selection >= 0)
        m_comboProtocol.GetLBText(selection, entry);
    return entry;
}

void CVARDOEditPhoneTargetsPropPage::OnChangeEdit() {
    vardo::Guarded(Where("OnChangeEdit").c_str(), [&] {
        if (m_pTelephoneTargets == nullptr)
            return;
        ReadEdits();
        RefreshFillButton();
    });
}

void CVARDOEditPhoneTargetsPropPage::OnSelchangeProtocol() {
    vardo::Guarded(Where("OnSelchangeProtocol").c_str(), [&] {
        const CString entry = SelectedProtocol();
        if (entry.IsEmpty())
            return;
        m_strProtocol = entry;
        RefreshFillButton();
    });
}

BOOL CVARDOEditPhoneTargetsPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus").c_str(), FALSE, [&]() -> BOOL {
        if (m_pTelephoneTargets == nullptr || !m_bRead)
            return FALSE;
        for (int target = 0; target < kTargets; ++target)
            if (m_strNumber[target].CompareNoCase(m_pTelephoneTargets->GetNumber(target + 1)) != 0)
                return TRUE;
        for (int target = 0; target < kTargets; ++target)
            if (m_strName[target].CompareNoCase(m_pTelephoneTargets->GetName(target + 1)) != 0)
                return TRUE;
        return m_strSmsGateway.CompareNoCase(m_pTelephoneTargets->GetSmsGateway()) != 0 ||
               m_strProtocol.CompareNoCase(m_pTelephoneTargets->GetProtocol()) != 0;
    });
}

void CVARDOEditPhoneTargetsPropPage::StoreIntoRecord() {
    m_pTelephoneTargets->SetNumber1(m_strNumber[0]);
    m_pTelephoneTargets->SetNumber2(m_strNumber[1]);
    m_pTelephoneTargets->SetNumber3(m_strNumber[2]);
    m_pTelephoneTargets->SetName1(m_strName[0]);
    m_pTelephoneTargets->SetName2(m_strName[1]);
    m_pTelephoneTargets->SetName3(m_strName[2]);
    m_pTelephoneTargets->SetSmsGateway(m_strSmsGateway);
    m_pTelephoneTargets->SetProtocol(m_strProtocol);
}

// Without a chosen protocol the record's goes out: the device takes an empty text as GSM.
BOOL CVARDOEditPhoneTargetsPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty").c_str(), FALSE, [&]() -> BOOL {
        if (m_pTelephoneTargets == nullptr || m_pConnection == nullptr) {
            LogFailureAt("ApplyPageProperty", "No telephone targets or connection");
            return FALSE;
        }
        ReadEdits();
        const CString selected = SelectedProtocol();
        m_strProtocol = selected.IsEmpty() ? m_pTelephoneTargets->GetProtocol() : selected;
        CComVariant result;
        com::ThrowIfFailed(m_pConnection->SetPhoneNumbers(
            CComBSTR(m_strNumber[0]), CComBSTR(m_strName[0]), CComBSTR(m_strNumber[1]), CComBSTR(m_strName[1]),
            CComBSTR(m_strNumber[2]), CComBSTR(m_strName[2]), CComBSTR(m_strSmsGateway), CComBSTR(m_strProtocol),
            &result));
        if (!m_variant.ToBool(result)) {
            LogFailureAt("ApplyPageProperty", "Failed to set telephone targets");
            return FALSE;
        }
        StoreIntoRecord();
        return TRUE;
    });
}

/*
 * Moves the phone targets between the device, the record in the configuration and the page's
 * members, which mirror the edits. Initialize reads the device into the record, and ShowRecord
 * copies the record into the controls and members. From then on typing and selecting change the
 * members alone, and GetChangedStatus compares them with the record. ApplyPageProperty sends a
 * copy holding the members' values and updates the record after the device has taken it, so a
 * refused write leaves the record as it was. The record pointer is null until Initialize has run,
 * which the handlers check for.
 */
#include "app/ui/assistant/CVARDOEditPhoneTargetsPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/device/CVARDOTelephoneTargetsExchange.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOTelephoneTargets.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/pages/config/CVARDOTelephoneTargetsFields.h"

namespace {

using PhoneTargetsFields = CVARDOTelephoneTargetsFields;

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

// The control IDs come from the same field table that AnchorControls and StoreInto use, so one
// target index means the same row in all three.
void CVARDOEditPhoneTargetsPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantDevicePage::DoDataExchange(pDX);
    for (int target = 0; target < kTargets; ++target) {
        DDX_Control(pDX, PhoneTargetsFields::NumberOf(target).id, m_editNumber[target]);
        DDX_Control(pDX, PhoneTargetsFields::NameOf(target).id, m_editName[target]);
    }
    DDX_Control(pDX, PhoneTargetsFields::SmsGateway().id, m_editSmsGateway);
    DDX_Control(pDX, IDC_VARDO_PHONE_PROTOCOL, m_comboProtocol);
}

// The name edits and the protocol list stretch with the page's width. The number edits and the
// gateway get no anchor here.
void CVARDOEditPhoneTargetsPropPage::AnchorControls() {
    for (int target = 0; target < kTargets; ++target)
        AddAnchor(PhoneTargetsFields::NameOf(target).id, AnchorTopLeft, AnchorTopRight);
    AddAnchor(IDC_VARDO_PHONE_PROTOCOL, AnchorTopLeft, AnchorTopRight);
}

BOOL CVARDOEditPhoneTargetsPropPage::Initialize() {
    // The order matters: InitializeCommon comes before m_device and m_pConnection are used, and
    // the list must be filled before ShowRecord looks for the record's protocol in it.
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        m_protocolNames.RemoveAll();
        m_protocolNames.Add("UCP");
        m_protocolNames.Add("GSM");
        m_comboProtocol.ResetContent();
        if (!InitializeCommon(true))
            return FALSE;
        if (!Kept(m_pTelephoneTargets, m_device->GetConfigurationCollection()->GetTelephoneTargets(),
                  "Failed to get phone targets"))
            return FALSE;
        // Read into a local first, so a failed read leaves the record untouched.
        CVARDOTelephoneTargetsExchange::Targets read;
        if (!ReadAtInitialize(CVARDOTelephoneTargetsExchange(*m_pConnection).Read(read),
                              "Failed to get telephone targets"))
            return FALSE;
        CVARDOTelephoneTargetsExchange::Store(read, *m_pTelephoneTargets);
        CVARDOComboTexts::Fill(m_comboProtocol, m_protocolNames);
        ShowRecord();
        return TRUE;
    });
}

// The edits first: each text set reads the edits back, so the members follow the record only
// once every edit shows it. The sorted list is searched by text, never by position.
void CVARDOEditPhoneTargetsPropPage::ShowRecord() {
    // Targets count from 0 in the arrays but from 1 in the record, so m_editNumber[0] shows
    // GetNumber(1) and m_editNumber[2] shows GetNumber(3).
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
    // -1 stays when no entry matches, and SetCurSel(-1) then leaves the list without a selection.
    // Case is ignored: a record holding "gsm" selects the entry "GSM".
    int selection = -1;
    for (int index = 0; index < m_comboProtocol.GetCount(); ++index) {
        CString entry;
        m_comboProtocol.GetLBText(index, entry);
        if (entry.CompareNoCase(m_strProtocol) == 0)
            selection = index;
    }
    m_comboProtocol.SetCurSel(selection);
}

// Takes all seven edits at once, whichever of them changed, so one handler can serve them all.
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
    // ShowRecord's own SetWindowText calls arrive here too. The condition covers edits that change
    // before Initialize has set the record.
    TakeChange("OnChangeEdit", m_pTelephoneTargets != nullptr, [&] { ReadEdits(); });
}

void CVARDOEditPhoneTargetsPropPage::OnSelchangeProtocol() {
    vardo::Guarded(Where("OnSelchangeProtocol"), [&] { TakeSelection(SelectedProtocol(), m_strProtocol); });
}

BOOL CVARDOEditPhoneTargetsPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        // Nothing counts as changed before there is a record that was read, since the members
        // would be compared with values never shown.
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

// Writes through the setters named in the field table. It serves both the copy that is sent and
// the record itself, so the two receive the same values.
void CVARDOEditPhoneTargetsPropPage::StoreInto(CVARDOTelephoneTargets& targets) const {
    for (int target = 0; target < kTargets; ++target)
        (targets.*PhoneTargetsFields::NumberOf(target).set)(m_strNumber[target]);
    for (int target = 0; target < kTargets; ++target)
        (targets.*PhoneTargetsFields::NameOf(target).set)(m_strName[target]);
    (targets.*PhoneTargetsFields::SmsGateway().set)(m_strSmsGateway);
    targets.SetProtocol(m_strProtocol);
}

// Without a chosen protocol the record's goes out: the device takes an empty text as GSM.
BOOL CVARDOEditPhoneTargetsPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(m_pTelephoneTargets != nullptr && m_pConnection != nullptr, "ApplyPageProperty",
                       "No telephone targets or connection"))
            return FALSE;
        // The edits and the selection are read again, so what is sent is what the controls show at
        // this moment.
        ReadEdits();
        const CString selected = SelectedProtocol();
        m_strProtocol = selected.IsEmpty() ? m_pTelephoneTargets->GetProtocol() : selected;
        // The device gets an edited copy. If the write fails, the record still holds the old
        // values and GetChangedStatus keeps reporting the change.
        CVARDOTelephoneTargets edited = *m_pTelephoneTargets;
        StoreInto(edited);
        if (!CheckedAt(CVARDOTelephoneTargetsExchange(*m_pConnection).Write(edited), "ApplyPageProperty",
                       "Failed to set telephone targets"))
            return FALSE;
        // From here on members and record agree, so GetChangedStatus returns FALSE until the next
        // edit.
        StoreInto(*m_pTelephoneTargets);
        return TRUE;
    });
}

#include "app/ui/assistant/CVARDOEditModemPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/device/CVARDOModemExchange.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOModem.h"
#include "app/model/CVARDOModemFields.h"
#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditModemPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOEditModemPropPage, CVARDOAssistantDevicePage)
ON_EN_CHANGE(IDC_VARDO_MODEM_PIN, OnChangePinMsn)
ON_CBN_SELCHANGE(IDC_VARDO_MODEM_BAUD, OnSelchangeBaud)
ON_BN_CLICKED(IDC_VARDO_MODEM_SHOW_PIN, OnCheckShowPin)
END_MESSAGE_MAP()

CVARDOEditModemPropPage::CVARDOEditModemPropPage()
    : CVARDOAssistantDevicePage(RUNTIME_CLASS(CVARDOEditModemPropPage)) {}

void CVARDOEditModemPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantDevicePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MODEM_TYPE, m_editType);
    DDX_Control(pDX, IDC_VARDO_MODEM_PIN, m_editPinMsn);
    DDX_Control(pDX, IDC_VARDO_MODEM_BAUD, m_comboBaud);
    DDX_Control(pDX, IDC_VARDO_MODEM_SHOW_PIN, m_checkShowPin);
    DDX_Control(pDX, IDC_VARDO_MODEM_PIN_CLEAR, m_editPinClear);
}

BOOL CVARDOEditModemPropPage::Initialize() {
    return vardo::Guarded(Where("Initialize"), FALSE, [&]() -> BOOL {
        m_baudNames.RemoveAll();
        for (const char* baud : CVARDOModemFields::BaudRates())
            m_baudNames.Add(baud);
        CVARDOComboTexts::Fill(m_comboBaud, m_baudNames);
        // A longer text would be cut on the device and kept whole in the record.
        m_editPinMsn.LimitText(kLongestPinMsn);
        if (!InitializeCommon(true))
            return FALSE;
        if (!Kept(m_pModem, m_device->GetConfigurationCollection()->GetModem(), "Failed to get modem"))
            return FALSE;
        CVARDOModemExchange::Line line;
        if (!ReadAtInitialize(CVARDOModemExchange(*m_pConnection).ReadLine(line), "Failed to get modem settings"))
            return FALSE;
        CVARDOModemExchange::StoreLine(line, *m_pModem);
        m_strBaud = m_pModem->GetBaud();
        m_comboBaud.SetCurSel(EntryIndex(m_baudNames, m_strBaud));
        BYTE typeCode = static_cast<BYTE>(m_pModem->GetTypeChar());
        IVARDOApplication* app = IVARDOApplication::Running();
        m_editType.SetWindowText(app != nullptr ? app->GetModemTypeString(typeCode) : CString());
        m_strPinMsn = m_pModem->GetPinMsn();
        m_editPinMsn.SetWindowText(m_strPinMsn);
        m_checkShowPin.EnableWindow(TRUE);
        m_checkShowPin.SetCheck(BST_UNCHECKED);
        TakePinMsn();
        return TRUE;
    });
}

void CVARDOEditModemPropPage::TakePinMsn() {
    m_bShowPin = m_checkShowPin.GetCheck() == BST_CHECKED;
    m_editPinMsn.GetWindowText(m_strPinMsn);
    m_editPinClear.SetWindowText(m_bShowPin ? m_strPinMsn : CString());
}

void CVARDOEditModemPropPage::OnChangePinMsn() {
    TakeChange("OnChangePinMsn", m_pModem != nullptr, [&] { TakePinMsn(); });
}

void CVARDOEditModemPropPage::OnSelchangeBaud() {
    vardo::Guarded(Where("OnSelchangeBaud"),
                   [&] { TakeSelection(SelectedEntry(m_comboBaud, m_baudNames), m_strBaud); });
}

void CVARDOEditModemPropPage::OnCheckShowPin() {
    vardo::Guarded(Where("OnCheckShowPin"), [&] { TakePinMsn(); });
}

// The PIN/MSN counts letter for letter: a changed case is a changed PIN.
BOOL CVARDOEditModemPropPage::GetChangedStatus() {
    return vardo::Guarded(Where("GetChangedStatus"), FALSE, [&]() -> BOOL {
        if (m_pModem == nullptr || !m_bRead)
            return FALSE;
        return m_strBaud.CompareNoCase(m_pModem->GetBaud()) != 0 || m_strPinMsn.Compare(m_pModem->GetPinMsn()) != 0;
    });
}

// Without a chosen baud entry the record's rate goes out: a device rate outside the list (38400)
// would otherwise go back as 0.
BOOL CVARDOEditModemPropPage::ApplyPageProperty() {
    return vardo::Guarded(Where("ApplyPageProperty"), FALSE, [&]() -> BOOL {
        if (!CheckedAt(m_pModem != nullptr && m_pConnection != nullptr && m_bRead, "ApplyPageProperty",
                       "Failed to set modem settings"))
            return FALSE;
        m_editPinMsn.GetWindowText(m_strPinMsn);
        const CString selected = SelectedEntry(m_comboBaud, m_baudNames);
        m_strBaud = selected.IsEmpty() ? m_pModem->GetBaud() : selected;
        CVARDOModem edited = *m_pModem;
        edited.SetBaud(m_strBaud);
        edited.SetPinMsn(m_strPinMsn);
        if (!CheckedAt(CVARDOModemExchange(*m_pConnection).WriteLine(edited), "ApplyPageProperty",
                       "Failed to set modem settings"))
            return FALSE;
        m_pModem->SetBaud(m_strBaud);
        m_pModem->SetPinMsn(m_strPinMsn);
        return TRUE;
    });
}

// The assistant's page of the device's modem access (template 526, "Modem"): the modem type the
// device reports, the PIN or MSN (or the number of rings) with a plain-text view of it, and the
// baud rate. Applying sends PIN/MSN and baud rate and, once the device accepted them, stores
// them in the record. The PIN/MSN is never logged.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"

class CVARDOModem;

class CVARDOEditModemPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditModemPropPage)
public:
    // The bytes the device keeps of a PIN/MSN.
    static constexpr int kLongestPinMsn = 32;

    CVARDOEditModemPropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    CString m_strPinMsn;
    CString m_strBaud;
    BOOL m_bShowPin = FALSE;
    CStringArray m_baudNames;
    CVARDOModem* m_pModem = nullptr;

    CEdit m_editType;
    CEdit m_editPinMsn;
    CButton m_checkShowPin;
    CEdit m_editPinClear;
    CComboBox m_comboBaud;

protected:
    BOOL Initialize() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool PassesCheck() override { return m_pModem != nullptr; }
    void ClearLists() override { m_baudNames.RemoveAll(); }
    void OnChangePinMsn();
    void OnSelchangeBaud();
    void OnCheckShowPin();
    DECLARE_MESSAGE_MAP()

private:
    // The PIN/MSN from its edit, mirrored into the plain-text field while the box is ticked.
    void TakePinMsn();
};

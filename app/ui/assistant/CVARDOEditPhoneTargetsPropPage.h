// The assistant's page of the device's telephone targets (template 519, "Telefon Ziele"): three
// numbers with their names, the SMS gateway and the protocol the device speaks to it. Applying
// sends them and, once the device accepted them, stores them in the record.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"

class CVARDOTelephoneTargets;

class CVARDOEditPhoneTargetsPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditPhoneTargetsPropPage)
public:
    static constexpr int kTargets = 3;

    CVARDOEditPhoneTargetsPropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    CString m_strNumber[kTargets];
    CString m_strName[kTargets];
    CString m_strSmsGateway;
    CString m_strProtocol;
    CStringArray m_protocolNames;
    CVARDOTelephoneTargets* m_pTelephoneTargets = nullptr;

    CEdit m_editNumber[kTargets];
    CEdit m_editName[kTargets];
    CEdit m_editSmsGateway;
    CComboBox m_comboProtocol;

protected:
    BOOL Initialize() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void AnchorControls() override;
    bool PassesCheck() override { return m_pTelephoneTargets != nullptr; }
    void ClearLists() override { m_protocolNames.RemoveAll(); }
    void OnChangeEdit();
    void OnSelchangeProtocol();
    DECLARE_MESSAGE_MAP()

private:
    void ShowRecord();
    void ReadEdits();
    void StoreInto(CVARDOTelephoneTargets& targets) const;
    // The selected protocol's text; empty without a selection.
    CString SelectedProtocol() const;
};

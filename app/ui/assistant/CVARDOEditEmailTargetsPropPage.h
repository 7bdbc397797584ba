// The assistant's page of how the device sends e-mail (template 512, "E-Mail Ziele"): three
// target addresses, the log-in at the mail server, the server (a text field, as units keep a
// host name such as "mail.anlage.de" as well as an address), the sender and the
// language of the messages. Applying sends them and, once the device accepted them, stores them
// in the record; the device's standard-format value travels back unchanged.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"

class CVARDOEmailTargets;

class CVARDOEditEmailTargetsPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditEmailTargetsPropPage)
public:
    CVARDOEditEmailTargetsPropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    CString m_strEmailTo1;
    CString m_strEmailTo2;
    CString m_strEmailTo3;
    CString m_strLoginName;
    CString m_strLoginPassword;
    CString m_strLoginServer;
    CString m_strEmailFrom;
    CString m_strLanguage;
    CStringArray m_languageNames;
    CVARDOEmailTargets* m_pEmailTargets = nullptr;

    CEdit m_editEmailTo1;
    CEdit m_editEmailTo2;
    CEdit m_editEmailTo3;
    CEdit m_editLoginName;
    CEdit m_editLoginPassword;
    CEdit m_editLoginServer;
    CEdit m_editEmailFrom;
    CComboBox m_comboLanguage;

protected:
    BOOL Initialize() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void AnchorControls() override;
    bool PassesCheck() override { return m_pEmailTargets != nullptr; }
    void ClearLists() override { m_languageNames.RemoveAll(); }
    void OnChangeEdit();
    void OnSelchangeLanguage();
    DECLARE_MESSAGE_MAP()

private:
    void ReadEdits();
    void ShowRecord();
    void StoreIntoRecord();

    // An edit of the page with its member and the record's value; letter case counts only in the
    // password, which the device compares exactly.
    struct TextField {
        UINT id;
        CEdit CVARDOEditEmailTargetsPropPage::*edit;
        CString CVARDOEditEmailTargetsPropPage::*text;
        CString (CVARDOEmailTargets::*get)() const;
        void (CVARDOEmailTargets::*set)(CString);
        bool exactCase;
    };
    static const TextField kTextFields[];
};

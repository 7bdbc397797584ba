// The assistant's device page (template 494, "Gerät"): the network settings of the device chosen
// on the search page, editable where the device takes them, and the kind of connection over which
// the assistant reaches it. "Übernehmen" sends changed settings to the device by its MAC address;
// "Weiter >" appends the connection page of the chosen kind, after dropping the connection and
// the later pages when the kind changed.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "afx/CStringArray.h"
#include "app/ui/assistant/CVARDOAssistantStepPage.h"

class CVARDOTcpIp;

class CVARDODevicePropPage : public CVARDOAssistantStepPage {
    DECLARE_DYNCREATE(CVARDODevicePropPage)
public:
    static constexpr int kKindCount = 5;

    CVARDODevicePropPage();

    BOOL CheckPageData();
    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty();
    void OnUpdateEditField();
    NYXAutoRelease<CVARDOTroviBox> GetDevice() const { return m_device; }

    CString m_strName;
    CString m_strDomain;
    CString m_strNameServer;
    CString m_strDefaultIP;
    CString m_strDefaultNetmask;
    CString m_strDefaultRouter;
    CString m_strActiveIP;
    CString m_strActiveNetmask;
    CString m_strActiveRouter;
    CString m_strMacAddress;
    int m_nDHCP = 0;
    CStringArray m_kindNames;
    int m_nSelectedKind = -1;
    NYXAutoRelease<CVARDOTcpIp> m_tcpIp;
    CComboBox m_kind;
    CButton m_dhcp;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL AddAnchors();
    void OnDestroy();
    void OnChangeValue();
    void OnSelChangeKind();
    DECLARE_MESSAGE_MAP()

private:
    struct Field {
        UINT id;
        CString CVARDODevicePropPage::*text;
        CString (CVARDOTcpIp::*get)() const;
    };
    // The ten edits in their order; the first six are editable.
    static const Field kFields[];
    static constexpr int kEditable = 6;

    void ReadControls();
    void ShowRecord();
    // The answer of a search that is the page's device: by MAC address, or by its current
    // address when the page knows no MAC address. Null when none answers.
    CComPtr<IDeviceInfo> FindAnswer(bool& byMac);
    bool SendEdits(IDeviceInfo& answer);
    CPropertyPage* NewConnectionPage() const;
};

// The data-point chooser (template 280, "Datenpunktauswahl"): the user picks one data point of
// the device, a program entry or, while the device is connected, a network variable, a global
// variable, a constant or an RSS feed value. The caller presets the current ID and name and,
// where the data point must be of one command type, that type's DEF_ name; after IDOK the ID and
// the text of the chosen item are in m_strID and m_strName. Nothing of the model changes.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/framework/CVARDOResizableDlg.h"
#include "app/ui/controls/CVARDOProgramTreeCtrl.h"

class CRSSFeedConfigCollection;
class CVARDOGlobalVariableCollection;

class CVARDOChoiceChannelDlg : public CVARDOResizableDlg {
public:
    enum { IDD = 280 };

    explicit CVARDOChoiceChannelDlg(CWnd* pParent = nullptr);

    // In: the current data point; out after IDOK: the chosen one.
    CString m_strID;
    CString m_strName;
    // In: a DEF_ command-type name that limits the choice, or empty for every data point.
    CString m_strType;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCheckAll();
    void OnSelchangeComboType();
    void OnClickTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CButton m_checkAll;
    CComboBox m_comboType;
    CStringArray m_typeNames;
    CStringArray m_typeKeys;
    CVARDOProgramTreeCtrl m_tree;
    CVARDOGlobalVariableCollection* m_pGlobalVariables = nullptr;
    CComPtr<INetworkVariables> m_pNetworkVariables;
    CRSSFeedConfigCollection* m_pRssFeeds = nullptr;

private:
    BOOL InitializeChooser();
    bool IsConnected();
    // The connected device's groups after the programs: network and global variables,
    // constants and, when a feed was read, the RSS values.
    void AddDeviceGroups();
    void ShowOneType();
    void SelectPreset();
    bool IsSelectable(HTREEITEM item);
};

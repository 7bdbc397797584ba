// "Gruppe" (template 573): the group of one program entry, chosen from the application's group
// names. The caller sets the current group's key before DoModal and reads the chosen one after
// IDOK; an empty key means no group.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CDialog.h"

class CVARDOGroupChoiceDlg : public CDialog {
public:
    explicit CVARDOGroupChoiceDlg(CWnd* pParent = nullptr);

    // The group's key ("COST", ...), empty for none.
    CString m_strGroup;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSelchangeComboGroup();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    BOOL Initialize();

    CComboBox m_comboGroup;
    CStringArray m_groupNames;
    CStringArray m_groupKeys;
};

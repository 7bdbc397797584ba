// The standard workspace: the workspace file the program opens by default. The path starts as
// the profile holds it; OK is enabled only for an emptied path or an existing workspace file of
// the edition, and the opener stores the path after OK.
#pragma once

#include "afx/CString.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

class CVARDOStandardWorkspaceDlg : public CVARDOResizableDlg {
public:
    explicit CVARDOStandardWorkspaceDlg(CWnd* pParent = nullptr);

    CString m_strPath;

protected:
    BOOL OnInitDialog() override;
    BOOL Initialize();
    void OnButtonPathView();
    void CheckEdit();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CVARDOMultiCtrl m_path;
    BOOL m_bInitialized = FALSE;
};

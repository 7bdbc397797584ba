// The name and description of the workspace handed in, beside the path of its file; OK writes
// them into it.
#pragma once

#include "app/ui/dialogs/programs/CVARDOElementPropertyDlg.h"

class CVARDOWorkSpace;

class CVARDOWorkSpacePropertyDlg : public CVARDOElementPropertyDlg {
public:
    explicit CVARDOWorkSpacePropertyDlg(CWnd* pParent = nullptr);

    CVARDOWorkSpace* m_pWorkSpace = nullptr;
    CString m_strName;
    CString m_strDescription;
    CString m_strPath;

protected:
    bool HasElement() const override { return m_pWorkSpace != nullptr; }
    void DoDataExchange(CDataExchange* pDX) override;
};

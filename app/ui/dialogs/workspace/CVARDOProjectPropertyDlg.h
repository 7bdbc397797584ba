// The name and description of a project: with the project handed in, OK writes them into it;
// without one the texts are read back after IDOK for a new project.
#pragma once

#include "app/ui/dialogs/programs/CVARDOElementPropertyDlg.h"

class CVARDOProject;

class CVARDOProjectPropertyDlg : public CVARDOElementPropertyDlg {
public:
    explicit CVARDOProjectPropertyDlg(CWnd* pParent = nullptr);

    CVARDOProject* m_pProject = nullptr;
    CString m_strName;
    CString m_strDescription;

protected:
    bool HasElement() const override { return m_pProject != nullptr; }
};

// The sheet of the "new" command: a project page and a workspace page. After DoModal it reports
// what the user chose; the pages hand their choices over when OK applies them.
#pragma once

#include "afx/CString.h"
#include "afxwin/dialogs/CPropertySheet.h"

class CVARDONewElementPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CVARDONewElementPropertySheet)
public:
    explicit CVARDONewElementPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CVARDONewElementPropertySheet() override;

    // A new workspace is wanted; the project joins the active workspace; the project page was
    // confirmed; a building is made with the project (1).
    int m_nNewWorkSpace = 0;
    int m_nAddToActiveWorkSpace = 0;
    int m_nProjectConfirmed = 0;
    int m_nCreateBuilding = 0;
    CString m_strProjectName;
    CString m_strProjectDescription;
    CString m_strPath;
};

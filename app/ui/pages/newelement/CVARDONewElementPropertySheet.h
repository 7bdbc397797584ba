// The sheet of the "new" command: a project page and a workspace page. After DoModal it reports
// what the user chose; the pages hand their choices over when OK applies them.
#pragma once

#include "afx/CString.h"
#include "afxwin/dialogs/CPropertySheet.h"

class CVARDONewElementPropertySheet : public CPropertySheet {
    DECLARE_DYNAMIC(CVARDONewElementPropertySheet)
public:
    explicit CVARDONewElementPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // OK starts disabled: the pages enable it.
    BOOL OnInitDialog() override;
    // The application, document and view the sheet works with; the OK and Cancel texts.
    BOOL Initialize();

    // A new workspace is wanted; the project joins the active workspace; the project page was
    // confirmed; the project type (1: a building is made with the project). The pages set them
    // on OK, the document reads them after the sheet.
    void SetNewWorkSpace(int on) { m_nNewWorkSpace = on; }
    int GetNewWorkSpace() const { return m_nNewWorkSpace; }
    void SetAddToActiveWorkSpace(int on) { m_nAddToActiveWorkSpace = on; }
    int GetAddToActiveWorkSpace() const { return m_nAddToActiveWorkSpace; }
    void SetProjectApplied(int on) { m_nProjectConfirmed = on; }
    int GetProjectApplied() const { return m_nProjectConfirmed; }
    void SetProjectType(int type) { m_nCreateBuilding = type; }
    int GetProjectType() const { return m_nCreateBuilding; }
    void SetName(const CString& name) { m_strProjectName = name; }
    CString GetName() const { return m_strProjectName; }
    void SetDescription(const CString& description) { m_strProjectDescription = description; }
    CString GetDescription() const { return m_strProjectDescription; }
    void SetWorkSpacePath(const CString& path) { m_strPath = path; }
    CString GetWorkSpacePath() const { return m_strPath; }

protected:
    // OK into a new workspace checks its folder and file first; Cancel clears the choices.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // FALSE keeps the sheet open: the folder is missing and not made, or the workspace file exists.
    BOOL CanCreateWorkSpace();

    int m_nNewWorkSpace = 0;
    int m_nAddToActiveWorkSpace = 0;
    int m_nProjectConfirmed = 0;
    int m_nCreateBuilding = 0;
    CString m_strProjectName;
    CString m_strProjectDescription;
    CString m_strPath;
};

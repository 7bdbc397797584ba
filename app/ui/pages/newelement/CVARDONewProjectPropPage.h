// The page "Projekte" of the new-element sheet: the project's type (simple, or with one
// building), name and description, and whether it joins the open workspace or a new one in a
// chosen folder. OK on this page commits the choices into the sheet; the document makes the
// project from them after the sheet closed.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CListCtrl.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

class CVARDONewElementPropertySheet;

class CVARDONewProjectPropPage : public CVARDOBasePropPage {
    DECLARE_DYNCREATE(CVARDONewProjectPropPage)
public:
    static constexpr int kMaxName = 51;
    static constexpr int kMaxDescription = 255;

    CVARDONewProjectPropPage();

    CImageList m_imageList;
    // 0 a simple project, 1 a project with a building.
    int m_nProjectType = 0;
    CListCtrl m_typeList;
    CString m_strTypeText;
    // The folder of a new workspace; the document sets it before the sheet opens.
    CString m_strPath;
    CString m_strName;
    // The application's workspace file name when the page opened; Cancel puts it back.
    CString m_strSavedWorkspaceFileName;
    CString m_strDescription;
    CEdit m_typeText;
    CEdit m_name;
    CEdit m_description;
    CButton m_newWorkSpace;
    CButton m_activeWorkSpace;
    CVARDOMultiCtrl m_path;
    // 1 while "Neuen Arbeitsbereich erstellen" is chosen.
    int m_nNewWorkSpace = 0;
    CVARDONewElementPropertySheet* m_pSheet = nullptr;

    void OnUpdateEditField();
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL Initialize();
    BOOL AddAnchors();
    BOOL FillList();
    void OnClickListProjectType(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEditChangeName();
    void OnEditChangeDescription();
    void OnEditChangePath();
    void OnRadioFillInActiveWorkspace();
    void OnRadioCreateNewWorkspace();
    void OnButtonProjectPath();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ChooseWorkspace(bool newWorkSpace);
    CString WorkspaceFileName() const;
    bool m_bInitialised = false;
};

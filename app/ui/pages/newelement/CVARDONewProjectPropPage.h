// The page "Projekte" of the new-element sheet: the project's type (simple, or with one
// building), name and description, and whether it joins the open workspace or a new one in a
// chosen folder. OK on this page commits the choices into the sheet; the document makes the
// project from them after the sheet closed.
#pragma once

#include "afxwin/controls/CButton.h"
#include "app/ui/pages/newelement/CVARDONewElementPage.h"

class CVARDONewElementPropertySheet;

class CVARDONewProjectPropPage : public CVARDONewElementPage {
    DECLARE_DYNCREATE(CVARDONewProjectPropPage)
public:
    CVARDONewProjectPropPage();

    // 0 a simple project, 1 a project with a building.
    int m_nProjectType = 0;
    CButton m_newWorkSpace;
    CButton m_activeWorkSpace;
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
    DECLARE_MESSAGE_MAP()

private:
    void ChooseWorkspace(bool newWorkSpace);
};

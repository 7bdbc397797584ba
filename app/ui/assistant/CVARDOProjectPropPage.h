// The assistant's project page (template 491, "Projekt"), step 3 of the detailed path: a project
// picked from the workspace that was read, or the name and description of a new one; the folder
// of the workspace page shown read-only. Another pick clears the assistant's building and drops
// the pages behind this one, whose building belonged to the project picked before.
#pragma once

#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/assistant/CVARDOAssistantStepPage.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"

class CVARDOProjectPropPage : public CVARDOAssistantStepPage {
    DECLARE_DYNCREATE(CVARDOProjectPropPage)
public:
    CVARDOProjectPropPage();

    void OnUpdateEditField();
    BOOL CheckPageData();
    BOOL GetChangedStatus() override;

    CString m_strName;
    CString m_strPath;
    CString m_strDescription;
    CEdit m_description;
    CButton m_newWorkspace;
    CButton m_addToWorkspace;
    CVARDOMultiCtrl m_name;
    CVARDOMultiCtrl m_path;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL Initialize();
    BOOL AddAnchors();
    void OnDestroy();
    void OnChangeEditProjectName();
    void OnChangeEditProjectDescription();
    void OnSelChangeProjectName();
    DECLARE_MESSAGE_MAP()

private:
    void ReadFields();
};

// The assistant's workspace page (template 490, "Arbeitsbereich"), step 2 of the detailed path:
// a new workspace named and placed in a folder, or an existing workspace file, read at once into
// the assistant's workspace so that the project page offers its projects. A file that does not
// read leaves the assistant's workspace as it was and keeps the user on the page.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CEdit.h"
#include "app/ui/assistant/CVARDOAssistantStepPage.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"

class CVARDOWorkspacePropPage : public CVARDOAssistantStepPage {
    DECLARE_DYNCREATE(CVARDOWorkspacePropPage)
public:
    CVARDOWorkspacePropPage();

    void OnUpdateEditField();
    BOOL CheckPageData();
    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty();
    void RemoveOldPages();

    CString m_strName;
    CString m_strFolder;
    CString m_strPathName;
    CString m_strDescription;
    CEdit m_name;
    CEdit m_description;
    CButton m_newWorkspace;
    CButton m_oldWorkspace;
    CVARDOMultiCtrl m_path;
    CStringArray m_arrRecentFiles;
    int m_bNewWorkspace = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL Initialize();
    BOOL AddAnchors();
    void OnDestroy();
    void OnSelChangeWorkspacePathname();
    void OnButtonWorkSpacePath();
    void OnChangeEditWorkspaceName();
    void OnChangeEditWorkspacePath();
    void OnChangeEditWorkspaceDescription();
    void OnButtonNewWorkspace();
    void OnButtonOldWorkspace();
    DECLARE_MESSAGE_MAP()

private:
    // The folder of the workspace: the chosen one, or that of the existing file.
    CString WorkspaceFolder() const;
    void ReadFields();
    void SwitchMode(int newWorkspace);
    void ChooseFolder();
    void ChooseWorkspaceFile();
    bool ReadWorkspaceFile();
    void EnableTexts(BOOL enable);

    // The file whose read filled the assistant's workspace; empty when none did.
    CString m_strReadPathName;
};

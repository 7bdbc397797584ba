// The options sheet's page "Speichern": periodic backup copies of the workspace and of the device
// programs, their interval, folder and file names, kept in the profile section "Settings". The
// page reads the keys when it opens and writes them only when the sheet's OK calls
// OnUpdateEditField; its buttons open an existing copy.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

class IVARDOMainFrame;

class CVARDOSaveOptionPropPage : public CVARDOBasePropPage {
    DECLARE_DYNCREATE(CVARDOSaveOptionPropPage)
public:
    explicit CVARDOSaveOptionPropPage(bool helpInstalled = false);

    // The page's values into the profile section "Settings"; the options sheet calls it on OK.
    virtual void OnUpdateEditField();

    // Where the program view puts the copies while the profile names no folder; empty when it
    // has none (the user has no data folder), and then it makes no copies.
    CString DefaultBackupFolder() const;

    int m_nCopyInterval = 0;
    CString m_strBackupFolder;
    CString m_strProgramsFile;
    CString m_strWorkspaceFile;
    int m_nSaveWorkspace = 0;
    int m_nSavePrograms = 0;
    int m_nHelp = 0;
    CButton m_saveWorkspace;
    CButton m_savePrograms;
    CComboBox m_interval;
    CVARDOMultiCtrl m_folder;
    CVARDOMultiCtrl m_programsFile;
    CVARDOMultiCtrl m_workspaceFile;
    IVARDOMainFrame* m_pMainFrame = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Initialize();
    void OnUpdateCheckField();
    void OnCheckSavePrograms();
    void OnCheckSaveWorkspace();
    void OnButtonChoicePath();
    void OnButtonOpenPrograms();
    void OnButtonOpenWorkspace();
    DECLARE_MESSAGE_MAP()

private:
    void MakeSureBackupDirectoryExists() const;
    // The copy `fileName` in the backup folder, or false after its missing-copy message.
    bool FindCopy(const CString& fileName, UINT missingText, CString& path);
};

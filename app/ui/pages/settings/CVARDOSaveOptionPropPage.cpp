#include "app/ui/pages/settings/CVARDOSaveOptionPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/CVARDOPathDlg.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOMainFrame.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"
#include "app/ui/pages/settings/OptionPageParts.h"
#include "zukcommon/CFileUtility.h"

IMPLEMENT_DYNCREATE(CVARDOSaveOptionPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOSaveOptionPropPage, CVARDOBasePropPage)
ON_BN_CLICKED(IDC_VARDO_SAVE_PROGRAMS_COPY, OnCheckSavePrograms)
ON_BN_CLICKED(IDC_VARDO_SAVE_WORKSPACE_COPY, OnCheckSaveWorkspace)
ON_BN_CLICKED(IDC_VARDO_SAVE_BACKUP_FOLDER, OnButtonChoicePath)
ON_BN_CLICKED(IDC_VARDO_SAVE_PROGRAMS_FILE, OnButtonOpenPrograms)
ON_BN_CLICKED(IDC_VARDO_SAVE_WORKSPACE_FILE, OnButtonOpenWorkspace)
END_MESSAGE_MAP()

CVARDOSaveOptionPropPage::CVARDOSaveOptionPropPage(bool helpInstalled)
    : CVARDOBasePropPage(IDD_VARDO_SAVE_OPTION_PAGE), m_nHelp(helpInstalled ? 1 : 0) {
    optionpage::SetHelpFlag(*this, helpInstalled);
}

CString CVARDOSaveOptionPropPage::DefaultBackupFolder() const {
    return vardo::Guarded("CVARDOSaveOptionPropPage::DefaultBackupFolder", CString(),
                          [&] { return m_pView != nullptr ? m_pView->GetBackupFolder() : CString(); });
}

void CVARDOSaveOptionPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_SAVE_WORKSPACE_COPY, m_saveWorkspace);
    DDX_Control(pDX, IDC_VARDO_SAVE_PROGRAMS_COPY, m_savePrograms);
    DDX_Control(pDX, IDC_VARDO_SAVE_COPY_INTERVAL, m_interval);
    DDX_Control(pDX, IDC_VARDO_SAVE_BACKUP_FOLDER, m_folder);
    DDX_Control(pDX, IDC_VARDO_SAVE_PROGRAMS_FILE, m_programsFile);
    DDX_Control(pDX, IDC_VARDO_SAVE_WORKSPACE_FILE, m_workspaceFile);
}

BOOL CVARDOSaveOptionPropPage::Initialize() {
    return vardo::Guarded("CVARDOSaveOptionPropPage::Initialize", FALSE, [&]() -> BOOL {
        if (!vardo::Kept(m_pMainFrame, m_pApp != nullptr ? m_pApp->MainFrame() : nullptr,
                         "CVARDOSaveOptionPropPage::Initialize", "Failed to get main frame"))
            return FALSE;
        const char* workspaceFile = m_pApp->IsTBQEdition() ? "WorkspaceBackup.TBQ" : "WorkspaceBackup.VTM";
        m_nCopyInterval = m_pApp->GetProfileInt(optionpage::kSection, "SaveCopyTimer", 1);
        m_nSaveWorkspace = m_pApp->GetProfileInt(optionpage::kSection, "SaveWorkspaceBackupCopy", 1);
        m_nSavePrograms = m_pApp->GetProfileInt(optionpage::kSection, "SaveProgramsBackupCopy", 1);
        m_strBackupFolder =
            m_pApp->GetProfileString(optionpage::kSection, "SaveBackupDirectory", DefaultBackupFolder());
        m_strProgramsFile =
            m_pApp->GetProfileString(optionpage::kSection, "SaveBackupProgramsFile", "ProgramsBackup.QVT");
        m_strWorkspaceFile = m_pApp->GetProfileString(optionpage::kSection, "SaveBackupWorkspaceFile", workspaceFile);
        // Only the buttons change these values: the folder dialog and the opening of a copy.
        for (CVARDOMultiCtrl* control : {&m_folder, &m_programsFile, &m_workspaceFile}) {
            control->SetType(MCT_EDIT, 0, 0);
            control->SetAttributes(MCA_READONLY | MCA_NOLABEL | MCA_BROWSE);
        }
        return TRUE;
    });
}

BOOL CVARDOSaveOptionPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOSaveOptionPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBasePropPage::OnInitDialog();
        if (!vardo::CheckedStep(Initialize(), "CVARDOSaveOptionPropPage::OnInitDialog", "Failed to initialise dialog"))
            return FALSE;
        MakeSureBackupDirectoryExists();
        m_interval.ResetContent();
        m_savePrograms.SetCheck(m_nSavePrograms != 0 ? BST_CHECKED : BST_UNCHECKED);
        m_saveWorkspace.SetCheck(m_nSaveWorkspace != 0 ? BST_CHECKED : BST_UNCHECKED);
        optionpage::FillMinutes(m_interval, m_nCopyInterval);
        m_folder.SetValueText(m_strBackupFolder);
        m_programsFile.SetValueText(m_strProgramsFile);
        m_workspaceFile.SetValueText(m_strWorkspaceFile);
        OnUpdateCheckField();
        return TRUE;
    });
}

void CVARDOSaveOptionPropPage::MakeSureBackupDirectoryExists() const {
    const CString directory = CVARDOFileSpec(m_strBackupFolder).Directory();
    if (directory.IsEmpty() || zuk::CFileUtility::existDirectory(directory.StdString()))
        return;
    if (!zuk::CFileUtility::createDirectory(directory.StdString()))
        vardo::LogFailure("CVARDOSaveOptionPropPage::OnInitDialog - error creating backup directory: " + directory);
}

void CVARDOSaveOptionPropPage::OnUpdateCheckField() {
    vardo::Guarded("CVARDOSaveOptionPropPage::OnUpdateCheckField", [&] {
        m_nSaveWorkspace = m_saveWorkspace.GetCheck() == BST_CHECKED ? 1 : 0;
        m_nSavePrograms = m_savePrograms.GetCheck() == BST_CHECKED ? 1 : 0;
        const bool copies = m_nSaveWorkspace != 0 || m_nSavePrograms != 0;
        m_interval.EnableWindow(copies ? TRUE : FALSE);
        m_interval.SetCurSel(copies ? optionpage::MinuteIndex(m_nCopyInterval) : -1);
    });
}

void CVARDOSaveOptionPropPage::OnCheckSavePrograms() {
    OnUpdateCheckField();
}

void CVARDOSaveOptionPropPage::OnCheckSaveWorkspace() {
    OnUpdateCheckField();
}

void CVARDOSaveOptionPropPage::OnButtonChoicePath() {
    vardo::Guarded("CVARDOSaveOptionPropPage::OnButtonChoicePath", [&] {
        CString folder;
        if (newelement::ChooseFolder(m_folder, this, folder))
            m_strBackupFolder = folder;
    });
}

bool CVARDOSaveOptionPropPage::FindCopy(const CString& fileName, UINT missingText, CString& path) {
    path = m_strBackupFolder;
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '/')
        path += '/';
    path += fileName;
    if (CVARDOPathDlg::IsFileNameExist(path))
        return true;
    CString text;
    text.Format(vardo::LoadText(missingText), path.GetString());
    IVARDOProgramView::ShowNotice(text, this);
    return false;
}

void CVARDOSaveOptionPropPage::OnButtonOpenPrograms() {
    vardo::Guarded("CVARDOSaveOptionPropPage::OnButtonOpenPrograms", [&] {
        CString path;
        if (!FindCopy(m_strProgramsFile, IDS_VARDO_PROGRAMS_COPY_MISSING, path))
            return;
        if (m_pView == nullptr || !m_pView->OpenProgramFromFile(path))
            vardo::LogFailure(
                "CVARDOSaveOptionPropPage::OnButtonOpenPrograms - Failed to open backup programs from file: " + path);
    });
}

void CVARDOSaveOptionPropPage::OnButtonOpenWorkspace() {
    vardo::Guarded("CVARDOSaveOptionPropPage::OnButtonOpenWorkspace", [&] {
        CString path;
        if (!FindCopy(m_strWorkspaceFile, IDS_VARDO_WORKSPACE_COPY_MISSING, path))
            return;
        if (m_pMainFrame == nullptr || !m_pMainFrame->RecentFileOpen(path))
            vardo::LogFailure(
                "CVARDOSaveOptionPropPage::OnButtonOpenWorkspace - Failed to open workspace from backup file: " +
                m_strWorkspaceFile);
    });
}

void CVARDOSaveOptionPropPage::OnUpdateEditField() {
    vardo::Guarded("CVARDOSaveOptionPropPage::OnUpdateEditField", [&] {
        if (m_pApp == nullptr || m_interval.GetSafeHwnd() == nullptr)
            return;
        m_nCopyInterval = m_interval.GetCurSel() + 1;
        m_nSaveWorkspace = m_saveWorkspace.GetCheck() == BST_CHECKED ? 1 : 0;
        m_nSavePrograms = m_savePrograms.GetCheck() == BST_CHECKED ? 1 : 0;
        m_strBackupFolder = m_folder.GetValueText();
        m_strProgramsFile = m_programsFile.GetValueText();
        m_strWorkspaceFile = m_workspaceFile.GetValueText();
        if (m_nCopyInterval > 0)
            m_pApp->WriteProfileInt(optionpage::kSection, "SaveCopyTimer", m_nCopyInterval);
        m_pApp->WriteProfileInt(optionpage::kSection, "SaveWorkspaceBackupCopy", m_nSaveWorkspace);
        m_pApp->WriteProfileInt(optionpage::kSection, "SaveProgramsBackupCopy", m_nSavePrograms);
        optionpage::WriteIfNotEmpty(*m_pApp, "SaveBackupDirectory", m_strBackupFolder);
        optionpage::WriteIfNotEmpty(*m_pApp, "SaveBackupProgramsFile", m_strProgramsFile);
        optionpage::WriteIfNotEmpty(*m_pApp, "SaveBackupWorkspaceFile", m_strWorkspaceFile);
    });
}

/*
 * Collects the workspace the assistant works on, either a new one given by name and folder or an
 * existing one read from a file. m_bNewWorkspace selects the mode and with it the meaning of the
 * path control: a folder in m_strFolder, or a file in m_strPathName. Picking a file clears what
 * depended on the old workspace, then reads the new one through the assistant and remembers its
 * path in m_strReadPathName. A complete entry puts the workspace folder into the sheet, from which
 * the project page takes it. CheckPageData validates the entry, appends the project page and
 * applies the fields to the assistant's workspace.
 */
#include "app/ui/assistant/CVARDOWorkspacePropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/CRecentFileList.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/CVARDOPathDlg.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOProjectPropPage.h"
#include "app/ui/framework/CVARDOFileDlg.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"
#include "app/ui/framework/NewWorkspaceFile.h"

IMPLEMENT_DYNCREATE(CVARDOWorkspacePropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOWorkspacePropPage, CVARDOAssistantStepPage)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_VARDO_ASSISTANT_PATH, OnSelChangeWorkspacePathname)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_PATH, OnButtonWorkSpacePath)
ON_EN_CHANGE(IDC_VARDO_WORKSPACE_NAME, OnChangeEditWorkspaceName)
ON_EN_CHANGE(IDC_VARDO_ASSISTANT_PATH, OnChangeEditWorkspacePath)
ON_EN_CHANGE(IDC_VARDO_WORKSPACE_DESCRIPTION, OnChangeEditWorkspaceDescription)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_CREATE_WORKSPACE, OnButtonNewWorkspace)
ON_BN_CLICKED(IDC_VARDO_ASSISTANT_OPEN_WORKSPACE, OnButtonOldWorkspace)
END_MESSAGE_MAP()

CVARDOWorkspacePropPage::CVARDOWorkspacePropPage()
    : CVARDOAssistantStepPage(IDD_VARDO_ASSISTANT_WORKSPACE_PAGE, IDI_VARDO_ASSISTANT_WORKSPACE),
      m_strFolder(vardo::TemporaryWorkspaceFolder()) {}

void CVARDOWorkspacePropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantStepPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_WORKSPACE_NAME, m_name);
    DDX_Control(pDX, IDC_VARDO_WORKSPACE_DESCRIPTION, m_description);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_CREATE_WORKSPACE, m_newWorkspace);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_OPEN_WORKSPACE, m_oldWorkspace);
    DDX_Control(pDX, IDC_VARDO_ASSISTANT_PATH, m_path);
}

BOOL CVARDOWorkspacePropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOWorkspacePropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnInitDialog();
        if (!vardo::CheckedStep(Initialize(), "CVARDOWorkspacePropPage::OnInitDialog", "Failed to initialize"))
            return FALSE;
        if (!vardo::CheckedStep(AddAnchors(), "CVARDOWorkspacePropPage::OnInitDialog", "Failed to add anchors"))
            return FALSE;
        m_newWorkspace.SetCheck(m_bNewWorkspace == 1 ? BST_CHECKED : BST_UNCHECKED);
        m_oldWorkspace.SetCheck(m_bNewWorkspace == 0 ? BST_CHECKED : BST_UNCHECKED);
        m_path.SetType(MCT_EDIT, 0, 0);
        m_path.SetAttributes(m_path.GetAttributes() | MCA_NOLABEL | MCA_BROWSE);
        m_path.SetValueText(m_strFolder);
        // The recent files are copied so that SwitchMode can fill the list each time the user
        // turns to an existing workspace. The recent file list can hold empty slots, and these are
        // skipped: four slots with two in use give two entries.
        if (m_pApp != nullptr && m_pApp->GetRecentFileList() != nullptr) {
            const CRecentFileList& recent = *m_pApp->GetRecentFileList();
            m_arrRecentFiles.RemoveAll();
            for (int i = 0; i < recent.GetSize(); ++i)
                if (!recent[i].IsEmpty())
                    m_arrRecentFiles.Add(recent[i]);
        }
        // From here on the change handlers take effect; the texts written during the setup above
        // are not entries by the user.
        m_bInitialised = true;
        return TRUE;
    });
}

BOOL CVARDOWorkspacePropPage::Initialize() {
    return vardo::Guarded("CVARDOWorkspacePropPage::Initialize", FALSE, [&]() -> BOOL {
        if (!FindHost("CVARDOWorkspacePropPage"))
            return FALSE;
        m_path.SetValueText(m_strFolder);
        return TRUE;
    });
}

BOOL CVARDOWorkspacePropPage::AddAnchors() {
    return vardo::Guarded("CVARDOWorkspacePropPage::AddAnchors", FALSE, [&]() -> BOOL {
        AddAnchor(IDC_VARDO_WORKSPACE_NAME, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_WORKSPACE_DESCRIPTION, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_ASSISTANT_PATH, AnchorTopLeft, AnchorTopRight);
        newelement::LimitTrackSizes(*this);
        return TRUE;
    });
}

BOOL CVARDOWorkspacePropPage::OnSetActive() {
    return ActivateAtStep("CVARDOWorkspacePropPage::OnSetActive", 2);
}

// The path goes to the member of the current mode and the other member keeps its value.
// m_bNewWorkspace must therefore already match what the control shows. Before the control has a
// window both path members stay as they are, so the folder set in the constructor survives.
void CVARDOWorkspacePropPage::ReadFields() {
    m_strName = newelement::WindowText(m_name);
    m_strDescription = newelement::WindowText(m_description);
    if (m_path.GetSafeHwnd() == nullptr)
        return;
    (m_bNewWorkspace == 1 ? m_strFolder : m_strPathName) = m_path.GetValueText();
}

// Gives the folder in either mode, for the sheet, the workspace and the comparison in
// GetChangedStatus. For an existing file it is the file's directory.
CString CVARDOWorkspacePropPage::WorkspaceFolder() const {
    if (m_bNewWorkspace == 1)
        return m_strFolder;
    CString folder = CVARDOFileSpec(m_strPathName).Directory();
    // A closing separator is cut so that the result has the form of a folder without one: a
    // directory of "C:\Data\" becomes "C:\Data". A lone "/" has length 1 and is kept, as cutting
    // it would leave an empty path.
    if (folder.GetLength() > 1 && (folder.Right(1) == "/" || folder.Right(1) == "\\"))
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

// A new workspace needs name and folder, an existing one just the file path; whether that file
// exists and can be read is left to CheckPageData.
void CVARDOWorkspacePropPage::OnUpdateEditField() {
    vardo::Guarded("CVARDOWorkspacePropPage::OnUpdateEditField", [&] {
        ReadFields();
        const bool complete =
            m_bNewWorkspace == 1 ? !m_strName.IsEmpty() && !m_strFolder.IsEmpty() : !m_strPathName.IsEmpty();
        EnableNextPage(complete ? TRUE : FALSE);
        // An incomplete entry does not reach the sheet, which then keeps the folder it was given
        // last.
        if (complete && m_pSheet != nullptr)
            m_pSheet->SetWorkSpacePath(WorkspaceFolder());
    });
}

void CVARDOWorkspacePropPage::OnChangeEditWorkspaceName() {
    WhenInitialised("CVARDOWorkspacePropPage::OnChangeEditWorkspaceName", [&] {
        m_strName = newelement::WindowText(m_name);
        OnUpdateEditField();
        RefreshFillButton();
    });
}

// The description does not count towards a complete entry, so Next is not evaluated again.
void CVARDOWorkspacePropPage::OnChangeEditWorkspaceDescription() {
    WhenInitialised("CVARDOWorkspacePropPage::OnChangeEditWorkspaceDescription", [&] {
        m_strDescription = newelement::WindowText(m_description);
        RefreshFillButton();
    });
}

void CVARDOWorkspacePropPage::OnChangeEditWorkspacePath() {
    WhenInitialised("CVARDOWorkspacePropPage::OnChangeEditWorkspacePath", [&] { OnUpdateEditField(); });
}

void CVARDOWorkspacePropPage::OnButtonNewWorkspace() {
    vardo::Guarded("CVARDOWorkspacePropPage::OnButtonNewWorkspace", [&] { SwitchMode(1); });
}

void CVARDOWorkspacePropPage::OnButtonOldWorkspace() {
    vardo::Guarded("CVARDOWorkspacePropPage::OnButtonOldWorkspace", [&] { SwitchMode(0); });
}

// Resets the page for the chosen mode: the fields are emptied and the project, the building and
// the pages behind are dropped. A click on the mode already in force does the same.
void CVARDOWorkspacePropPage::SwitchMode(int newWorkspace) {
    Quietly([&] {
        // Comes first, because ReadFields and WorkspaceFolder choose the path member by it.
        m_bNewWorkspace = newWorkspace;
        m_path.SetType(newWorkspace == 1 ? MCT_EDIT : MCT_DROPLIST, 0, 0);
        RemoveOldPages();
        // The entries are added after SetType has made the control a list; a new workspace has no
        // files to offer.
        if (newWorkspace == 0)
            for (int i = 0; i < m_arrRecentFiles.GetSize(); ++i)
                m_path.AddListItem(m_arrRecentFiles[i]);
        m_newWorkspace.SetCheck(newWorkspace == 1 ? BST_CHECKED : BST_UNCHECKED);
        m_oldWorkspace.SetCheck(newWorkspace == 0 ? BST_CHECKED : BST_UNCHECKED);
        m_path.SetValueText("");
        m_name.SetWindowText("");
        m_description.SetWindowText("");
        // For an existing workspace, name and description stay locked until ReadWorkspaceFile has
        // filled them from a file.
        EnableTexts(newWorkspace == 1 ? TRUE : FALSE);
        // No file counts as read any more, so even the path that was read before the switch is
        // read again.
        m_strReadPathName.Empty();
    });
}

void CVARDOWorkspacePropPage::EnableTexts(BOOL enable) {
    m_name.EnableWindow(enable);
    m_description.EnableWindow(enable);
}

// The workspace object stays and loses its projects. The assistant's project and building are
// cleared with them, because they belong to what was just removed, and so do the pages behind this
// one.
void CVARDOWorkspacePropPage::RemoveOldPages() {
    vardo::Guarded("CVARDOWorkspacePropPage::RemoveOldPages", [&] {
        if (m_pAssistantDlg == nullptr)
            return;
        if (CVARDOWorkSpace* workspace = m_pAssistantDlg->GetWorkSpace())
            workspace->RemoveAllProjects();
        m_pAssistantDlg->SetProject(nullptr);
        m_pAssistantDlg->SetBuilding(nullptr);
        RemovePagesBehindActive();
    });
}

// The browse button serves both modes: it asks for a folder for a new workspace and for a file
// otherwise.
void CVARDOWorkspacePropPage::OnButtonWorkSpacePath() {
    vardo::Guarded("CVARDOWorkspacePropPage::OnButtonWorkSpacePath", [&] {
        if (m_bNewWorkspace == 1)
            ChooseFolder();
        else
            ChooseWorkspaceFile();
    });
}

// Without a choice the entry stays as it was and nothing is evaluated again.
void CVARDOWorkspacePropPage::ChooseFolder() {
    if (newelement::ChooseFolder(m_path, this, m_strFolder))
        OnUpdateEditField();
}

void CVARDOWorkspacePropPage::ChooseWorkspaceFile() {
    // Must live until the dialog has closed: lpstrInitialDir below holds a pointer into this
    // string and no copy.
    const CString folder =
        m_pApp != nullptr ? m_pApp->GetProfileString("Settings", "LastOpenProjectDir", "") : CString();
    const bool first = m_pApp != nullptr && m_pApp->IsTBQEdition();
    const char* extension = first ? "tbq" : "vtm";
    CString filter;
    // The filter pairs a shown text with a pattern, here ending in "(*.vtm)|*.vtm|" or the same
    // with tbq. Format takes character pointers for %s, hence the GetString calls.
    filter.Format("%s %s (*.%s)|*.%s|", m_pApp != nullptr ? m_pApp->GetProductName().GetString() : "",
                  vardo::LoadText(IDS_VARDO_WORKSPACE).GetString(), extension, extension);
    DWORD flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON | OFN_ENABLETEMPLATE;
    if (!first)
        flags |= OFN_HIDEREADONLY;
    CVARDOFileDlg dialog(TRUE, extension, CString("*.") + extension, flags, filter, AfxGetMainWnd());
    if (!folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder.GetString();
    // Cancelling leaves the current workspace, its projects and the pages behind untouched, which
    // is why the clearing waits until after this test.
    if (dialog.DoModal() != IDOK)
        return;
    m_strPathName = dialog.GetPathName();
    // Must run before the read. It empties the assistant's workspace, so afterwards it would take
    // out the projects just read.
    RemoveOldPages();
    if (!m_strPathName.IsEmpty() && ReadWorkspaceFile()) {
        Quietly([&] {
            m_path.SetValueText(m_strPathName);
            m_path.AddListItem(m_strPathName);
        });
        // Keeps the file for the session of this window, so that it is offered again after a
        // switch of the mode and back.
        m_arrRecentFiles.Add(m_strPathName);
    }
    // Reads the path back from the control. After a failed read that is still the former text and
    // not the file just chosen; m_strReadPathName is empty by then, so CheckPageData has to read
    // the file again.
    OnUpdateEditField();
}

// Follows the order of ChooseWorkspaceFile: clear first, then read. Next depends on the path
// alone, so it can be enabled even if the read failed; CheckPageData then tries again.
void CVARDOWorkspacePropPage::OnSelChangeWorkspacePathname() {
    WhenInitialised("CVARDOWorkspacePropPage::OnSelChangeWorkspacePathname", [&] {
        m_strPathName = m_path.GetValueText();
        RemoveOldPages();
        if (!m_strPathName.IsEmpty())
            ReadWorkspaceFile();
        OnUpdateEditField();
    });
}

// Loads m_strPathName into the assistant's workspace and shows its name and description, or
// empties and locks both fields on failure. The caller has to set m_strPathName first.
bool CVARDOWorkspacePropPage::ReadWorkspaceFile() {
    // Emptied before the attempt, so that a failed read cannot leave an earlier path behind that
    // would pass for the current one in CheckPageData.
    m_strReadPathName.Empty();
    const bool read = m_pAssistantDlg != nullptr && m_pAssistantDlg->ReadWorkspaceFile(m_strPathName);
    const CVARDOWorkSpace* workspace = m_pAssistantDlg != nullptr ? m_pAssistantDlg->GetWorkSpace() : nullptr;
    Quietly([&] {
        if (read && workspace != nullptr) {
            m_strReadPathName = m_strPathName;
            m_strName = workspace->GetName();
            m_strDescription = workspace->GetDescription();
            m_name.SetWindowText(m_strName);
            m_description.SetWindowText(m_strDescription);
            EnableTexts(TRUE);
        } else {
            m_name.SetWindowText("");
            m_description.SetWindowText("");
            EnableTexts(FALSE);
        }
    });
    if (read)
        RefreshFillButton();
    return read;
}

// Validates by mode and has effects of its own: it may read the workspace file, append the project
// page and change the assistant's workspace.
BOOL CVARDOWorkspacePropPage::CheckPageData() {
    return vardo::Guarded("CVARDOWorkspacePropPage::CheckPageData", FALSE, [&]() -> BOOL {
        ReadFields();
        if (m_bNewWorkspace == 1) {
            if (m_strName.IsEmpty() || m_strFolder.IsEmpty())
                return FALSE;
            if (CVARDOPathDlg::IsPathExists(m_strFolder) != CVARDOPathDlg::PATH_EXISTS)
                return FALSE;
            // A new workspace must not meet an existing file. The name to test is built from
            // folder and name, so the same name is accepted in another folder.
            if (CVARDOPathDlg::IsFileNameExist(vardo::NewWorkspaceFileName(m_pApp, m_strFolder, m_strName))) {
                IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_WORKSPACE_EXISTS), this);
                return FALSE;
            }
        } else {
            // Only a file that was read whole goes on: it is written back at the finish.
            if (m_strPathName.IsEmpty())
                return FALSE;
            if (!CVARDOPathDlg::IsFileNameExist(m_strPathName)) {
                vardo::LogFailure("CVARDOWorkspacePropPage::CheckPageData - file not found " + m_strPathName);
                return FALSE;
            }
            // A path typed into the control has not been read yet. With "C:\A\x.vtm" read and
            // "C:\B\y.vtm" entered, the second file is read now, and its name and description
            // replace those on the page. An unchanged path skips this and keeps the user's edits.
            if (m_strReadPathName != m_strPathName && !ReadWorkspaceFile())
                return FALSE;
        }
        // The page is appended once, while this one is the last. The fields are applied right
        // after it, so the sheet's folder and the workspace match the entry before the project
        // page uses them.
        if (IsLastPage() && m_pAssistantDlg != nullptr && m_pAssistantDlg->m_bDetailed != 0 &&
            AppendSuccessor(new CVARDOProjectPropPage))
            ApplyPageProperty();
        return TRUE;
    });
}

BOOL CVARDOWorkspacePropPage::GetChangedStatus() {
    return vardo::Guarded("CVARDOWorkspacePropPage::GetChangedStatus", FALSE, [&]() -> BOOL {
        ReadFields();
        const CVARDOWorkSpace* workspace = m_pAssistantDlg != nullptr ? m_pAssistantDlg->GetWorkSpace() : nullptr;
        if (workspace == nullptr)
            return FALSE;
        // A difference in one of the three is enough, but upper and lower case count as equal:
        // "C:\Data" and "c:\data" are the same folder here.
        const bool same = workspace->GetName().CompareNoCase(m_strName) == 0 &&
                          workspace->GetPath().CompareNoCase(WorkspaceFolder()) == 0 &&
                          workspace->GetDescription().CompareNoCase(m_strDescription) == 0;
        return same ? FALSE : TRUE;
    });
}

// Reads the controls afresh, so it does not depend on an earlier check. It validates nothing and
// answers TRUE even without an assistant or a workspace.
BOOL CVARDOWorkspacePropPage::ApplyPageProperty() {
    return vardo::Guarded("CVARDOWorkspacePropPage::ApplyPageProperty", FALSE, [&]() -> BOOL {
        ReadFields();
        if (m_pSheet != nullptr)
            m_pSheet->SetWorkSpacePath(WorkspaceFolder());
        if (CVARDOWorkSpace* workspace = m_pAssistantDlg != nullptr ? m_pAssistantDlg->GetWorkSpace() : nullptr) {
            workspace->SetName(m_strName);
            workspace->SetPath(WorkspaceFolder());
            workspace->SetDescription(m_strDescription);
        }
        return TRUE;
    });
}

// OnInitDialog builds the list of recent files anew for each window, so it goes with the window.
void CVARDOWorkspacePropPage::OnDestroy() {
    DestroyPage("CVARDOWorkspacePropPage::OnDestroy", [&] { m_arrRecentFiles.RemoveAll(); });
}

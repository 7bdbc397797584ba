/*
 * Lets the user pick a project of the assistant's workspace or enter a new one, and leads on to
 * the building page. Initialize takes the workspace folder from the tree sheet, so the folder must
 * be stored there before this window is made; whether the workspace already holds projects then
 * decides between a list and a free edit field. The change handlers copy the controls into the
 * string members and refresh the buttons that depend on them. A pick from the list is handed to
 * the assistant at once, while a typed name stays in the members here. CheckPageData validates the
 * entry and appends the next page.
 */
#include "app/ui/assistant/CVARDOProjectPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/CVARDOPathDlg.h"
#include "app/core/Guard.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOBuildingPropPage.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"

IMPLEMENT_DYNCREATE(CVARDOProjectPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDOProjectPropPage, CVARDOAssistantStepPage)
ON_WM_DESTROY()
ON_EN_CHANGE(IDC_VARDO_PROJECT_NAME, OnChangeEditProjectName)
ON_EN_CHANGE(IDC_VARDO_PROJECT_DESCRIPTION, OnChangeEditProjectDescription)
ON_CBN_SELCHANGE(IDC_VARDO_PROJECT_NAME, OnSelChangeProjectName)
END_MESSAGE_MAP()

CVARDOProjectPropPage::CVARDOProjectPropPage()
    : CVARDOAssistantStepPage(IDD_VARDO_ASSISTANT_PROJECT_PAGE, IDI_VARDO_ASSISTANT_PROJECT) {}

void CVARDOProjectPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOAssistantStepPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_PROJECT_NAME, m_name);
    DDX_Control(pDX, IDC_VARDO_PROJECT_DESCRIPTION, m_description);
    DDX_Control(pDX, IDC_VARDO_NEW_WORKSPACE_PATH, m_path);
    DDX_Control(pDX, IDC_VARDO_NEW_WORKSPACE, m_newWorkspace);
    DDX_Control(pDX, IDC_VARDO_ADD_TO_ACTIVE, m_addToWorkspace);
}

BOOL CVARDOProjectPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOProjectPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOAssistantStepPage::OnInitDialog();
        // The radios only inform: the project always goes into the assistant's workspace.
        m_addToWorkspace.SetCheck(BST_CHECKED);
        m_newWorkspace.SetCheck(BST_UNCHECKED);
        m_newWorkspace.EnableWindow(FALSE);
        if (!vardo::CheckedStep(Initialize(), "CVARDOProjectPropPage::OnInitDialog", "Failed to initialize"))
            return FALSE;
        if (!vardo::CheckedStep(AddAnchors(), "CVARDOProjectPropPage::OnInitDialog", "Failed to add anchors"))
            return FALSE;
        // Set last, after both steps have succeeded. The change handlers run through
        // WhenInitialised, so the texts that Initialize writes into the controls do not count as
        // entries by the user.
        m_bInitialised = true;
        return TRUE;
    });
}

BOOL CVARDOProjectPropPage::Initialize() {
    return vardo::Guarded("CVARDOProjectPropPage::Initialize", FALSE, [&]() -> BOOL {
        if (!vardo::Kept(m_pSheet, dynamic_cast<CVARDOTreePropSheetEx*>(GetParent()),
                         "CVARDOProjectPropPage::Initialize", "Failed to get parent sheet"))
            return FALSE;
        // The folder comes from the sheet, where the workspace page puts it once its own entry is
        // complete. Without it the page cannot be set up, and OnInitDialog fails with it.
        m_strPath = m_pSheet->GetWorkSpacePath();
        if (m_strPath.IsEmpty()) {
            vardo::LogFailure("CVARDOProjectPropPage::Initialize - Empty project path");
            return FALSE;
        }
        m_path.SetType(MCT_EDIT, 0, 0);
        m_path.SetAttributes(m_path.GetAttributes() | MCA_READONLY | MCA_NOLABEL | MCA_BROWSE);
        m_path.EnableBrowseButton(FALSE);
        m_path.SetValueText(m_strPath);
        if (!FindHost("CVARDOProjectPropPage"))
            return FALSE;
        const CVARDOWorkSpace* workspace = m_pAssistantDlg->GetWorkSpace();
        // With projects present the name becomes a list, and the description stays disabled until
        // OnSelChangeProjectName has a project to show in it. Without a workspace, or with an
        // empty one, the name is typed and both fields are open.
        if (workspace != nullptr && workspace->GetCountProjects() > 0) {
            m_name.SetType(MCT_DROPLIST, 0, 0);
            m_description.EnableWindow(FALSE);
            m_addToWorkspace.EnableWindow(FALSE);
            // The order matters: OnSelChangeProjectName passes the list index straight to
            // GetProjectWithPos. The third entry has index 2 and must be the project at position
            // 2, so entries must not be sorted, skipped or added elsewhere.
            for (const CVARDOProject* project : workspace->ProjectsInPositionOrder())
                m_name.AddListItem(project->GetName());
        } else {
            m_name.SetType(MCT_EDIT, 0, 0);
        }
        m_name.SetValueText("");
        m_description.SetWindowText("");
        return TRUE;
    });
}

BOOL CVARDOProjectPropPage::AddAnchors() {
    return vardo::Guarded("CVARDOProjectPropPage::AddAnchors", FALSE, [&]() -> BOOL {
        AddAnchor(IDC_VARDO_PROJECT_NAME, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_PROJECT_DESCRIPTION, AnchorTopLeft, AnchorBottomRight);
        AddAnchor(IDC_VARDO_NEW_WORKSPACE_PATH, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_ADD_TO_ACTIVE, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_NEW_WORKSPACE, AnchorBottomLeft);
        newelement::LimitTrackSizes(*this);
        return TRUE;
    });
}

BOOL CVARDOProjectPropPage::OnSetActive() {
    return ActivateAtStep("CVARDOProjectPropPage::OnSetActive", 3);
}

void CVARDOProjectPropPage::ReadFields() {
    m_strName = m_name.GetValueText();
    m_description.GetWindowText(m_strDescription);
    m_strPath = m_path.GetValueText();
}

// Next needs a name and a folder. The folder field is read-only and was filled by Initialize, so
// in practice the name decides.
void CVARDOProjectPropPage::OnUpdateEditField() {
    vardo::Guarded("CVARDOProjectPropPage::OnUpdateEditField", [&] {
        ReadFields();
        EnableNextPage(m_strName.IsEmpty() || m_strPath.IsEmpty() ? FALSE : TRUE);
    });
}

void CVARDOProjectPropPage::OnChangeEditProjectName() {
    WhenInitialised("CVARDOProjectPropPage::OnChangeEditProjectName", [&] {
        m_strName = m_name.GetValueText();
        OnUpdateEditField();
        RefreshFillButton();
    });
}

// The description is optional, so unlike a change of the name this one leaves the Next button
// alone.
void CVARDOProjectPropPage::OnChangeEditProjectDescription() {
    WhenInitialised("CVARDOProjectPropPage::OnChangeEditProjectDescription", [&] {
        m_description.GetWindowText(m_strDescription);
        RefreshFillButton();
    });
}

// The name control sends this notification as a list and EN_CHANGE as an edit field, which is why
// the message map holds both for the same id.
void CVARDOProjectPropPage::OnSelChangeProjectName() {
    WhenInitialised("CVARDOProjectPropPage::OnSelChangeProjectName", [&] {
        const int selected = m_name.GetCurSel();
        const CVARDOWorkSpace* workspace = m_pAssistantDlg != nullptr ? m_pAssistantDlg->GetWorkSpace() : nullptr;
        // A list without a selection reports a negative index. The workspace test also covers a
        // missing assistant, so m_pAssistantDlg can be used without a further test below.
        if (selected < 0 || workspace == nullptr)
            return;
        CVARDOProject* project = workspace->GetProjectWithPos(selected);
        if (project == nullptr)
            return;
        // These writes come from the page and not from the user, so they go through Quietly; the
        // buttons are brought up to date once, at the end of the handler.
        Quietly([&] {
            m_strName = project->GetName();
            m_strDescription = project->GetDescription();
            m_name.SetValueText(m_strName);
            m_description.SetWindowText(m_strDescription);
            m_description.EnableWindow(TRUE);
        });
        // The building and the pages behind belong to the project picked before.
        if (project != m_pAssistantDlg->GetProject()) {
            m_pAssistantDlg->SetBuilding(nullptr);
            RemovePagesBehindActive();
        }
        // Must follow the comparison above. Set earlier, the new project would always equal the
        // assistant's, and the old building and its pages would stay. Picking the same project
        // again keeps both.
        m_pAssistantDlg->SetProject(project);
        OnUpdateEditField();
        RefreshFillButton();
    });
}

// Refuses an empty name or folder and a folder that is not on disk. Success may also extend the
// sheet, so this is more than a query.
BOOL CVARDOProjectPropPage::CheckPageData() {
    return vardo::Guarded("CVARDOProjectPropPage::CheckPageData", FALSE, [&]() -> BOOL {
        ReadFields();
        if (m_strName.IsEmpty() || m_strPath.IsEmpty())
            return FALSE;
        if (CVARDOPathDlg::IsPathExists(m_strPath) != CVARDOPathDlg::PATH_EXISTS)
            return FALSE;
        // The page is created just when this one is the last, so going back and forward again does
        // not append a second building page. On the path that is not detailed nothing is appended.
        if (IsLastPage() && m_pAssistantDlg != nullptr && m_pAssistantDlg->m_bDetailed != 0)
            AppendSuccessor(new CVARDOBuildingPropPage);
        return TRUE;
    });
}

// Compares the fields with the assistant's project. While none is set, as with a newly typed name,
// there is nothing to compare and the answer is FALSE.
BOOL CVARDOProjectPropPage::GetChangedStatus() {
    return vardo::Guarded("CVARDOProjectPropPage::GetChangedStatus", FALSE, [&]() -> BOOL {
        ReadFields();
        const CVARDOProject* project = m_pAssistantDlg != nullptr ? m_pAssistantDlg->GetProject() : nullptr;
        if (project == nullptr)
            return FALSE;
        // Upper and lower case are not told apart: "Haus" changed to "haus" counts as unchanged.
        const bool same = project->GetName().CompareNoCase(m_strName) == 0 &&
                          project->GetDescription().CompareNoCase(m_strDescription) == 0;
        return same ? FALSE : TRUE;
    });
}

void CVARDOProjectPropPage::OnDestroy() {
    DestroyPage("CVARDOProjectPropPage::OnDestroy");
}

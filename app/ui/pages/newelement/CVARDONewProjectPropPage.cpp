#include "app/ui/pages/newelement/CVARDONewProjectPropPage.h"

#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/newelement/CVARDONewElementPropertySheet.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"
#include "app/ui/framework/IVARDOProjectTree.h"

IMPLEMENT_DYNCREATE(CVARDONewProjectPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDONewProjectPropPage, CVARDONewElementPage)
ON_WM_DESTROY()
ON_NOTIFY(NM_CLICK, IDC_VARDO_PROJECT_TYPE_LIST, OnClickListProjectType)
ON_EN_CHANGE(IDC_VARDO_PROJECT_NAME, OnEditChangeName)
ON_EN_CHANGE(IDC_VARDO_PROJECT_DESCRIPTION, OnEditChangeDescription)
ON_EN_CHANGE(IDC_VARDO_NEW_WORKSPACE_PATH, OnEditChangePath)
ON_BN_CLICKED(IDC_VARDO_ADD_TO_ACTIVE, OnRadioFillInActiveWorkspace)
ON_BN_CLICKED(IDC_VARDO_NEW_WORKSPACE, OnRadioCreateNewWorkspace)
ON_BN_CLICKED(IDC_VARDO_NEW_WORKSPACE_PATH, OnButtonProjectPath)
END_MESSAGE_MAP()

CVARDONewProjectPropPage::CVARDONewProjectPropPage()
    : CVARDONewElementPage(IDD_VARDO_NEW_PROJECT_PAGE, IDI_VARDO_ASSISTANT_PROJECT, "CVARDONewProjectPropPage") {
    m_strTypeText = vardo::LoadText(IDS_VARDO_SIMPLE_PROJECT);
}

void CVARDONewProjectPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDONewElementPage::DoDataExchange(pDX);
    ExchangeFields(pDX, {IDC_VARDO_PROJECT_TYPE_LIST, IDC_VARDO_PROJECT_TYPE_TEXT, IDC_VARDO_PROJECT_NAME,
                         IDC_VARDO_PROJECT_DESCRIPTION, IDC_VARDO_NEW_WORKSPACE_PATH});
    DDX_Control(pDX, IDC_VARDO_NEW_WORKSPACE, m_newWorkSpace);
    DDX_Control(pDX, IDC_VARDO_ADD_TO_ACTIVE, m_activeWorkSpace);
}

BOOL CVARDONewProjectPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDONewProjectPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDONewElementPage::OnInitDialog();
        if (m_pApp != nullptr)
            m_strSavedWorkspaceFileName = m_pApp->GetWorkspaceFileName();
        m_typeList.InsertColumn(0, "", LVCFMT_LEFT, newelement::kTypeColumnWidth);
        if (!vardo::CheckedStep(Initialize(), "CVARDONewProjectPropPage::OnInitDialog", "Failed to initialize"))
            return FALSE;
        if (m_pSheet != nullptr) {
            IVARDOProjectTree* tree = m_pApp != nullptr ? m_pApp->ProjectTree() : nullptr;
            if (tree == nullptr) {
                vardo::LogFailure("CVARDONewProjectPropPage::OnInitDialog - Failed to get project tree view");
                return FALSE;
            }
            if (tree->IsWorkspaceSelected()) {
                OnRadioFillInActiveWorkspace();
            } else {
                m_activeWorkSpace.SetCheck(BST_UNCHECKED);
                m_activeWorkSpace.EnableWindow(FALSE);
                m_newWorkSpace.SetCheck(BST_CHECKED);
                m_nNewWorkSpace = 1;
            }
        }
        m_strTypeText = vardo::LoadText(IDS_VARDO_SIMPLE_PROJECT);
        m_typeText.SetWindowText(m_strTypeText);
        if (newelement::CreateTypeImages(m_imageList, m_pApp))
            m_typeList.SetImageList(&m_imageList, LVSIL_SMALL);
        m_path.SetType(MCT_EDIT, 0, 0);
        m_path.SetAttributes(m_path.GetAttributes() | MCA_NOLABEL | MCA_BROWSE);
        m_path.SetValueText(m_strPath);
        UpdateData(TRUE);
        FillList();
        AddAnchors();
        m_bInitialised = true;
        return TRUE;
    });
}

BOOL CVARDONewProjectPropPage::Initialize() {
    return vardo::Guarded("CVARDONewProjectPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_pSheet = dynamic_cast<CVARDONewElementPropertySheet*>(GetParent());
        if (m_pSheet != nullptr)
            m_pSheet->SetWorkSpacePath(m_strPath);
        return TRUE;
    });
}

BOOL CVARDONewProjectPropPage::AddAnchors() {
    return vardo::Guarded("CVARDONewProjectPropPage::AddAnchors", FALSE, [&]() -> BOOL {
        AddAnchor(IDC_VARDO_PROJECT_TYPE_LIST, AnchorTopLeft, AnchorBottomLeft);
        for (const UINT id : {IDC_VARDO_PROJECT_TYPE_TEXT, IDC_VARDO_ADD_TO_ACTIVE, IDC_VARDO_NEW_WORKSPACE})
            AddAnchor(id, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_PROJECT_NAME, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_PROJECT_DESCRIPTION, AnchorTopLeft, AnchorBottomRight);
        // The folder lies under the growing description here, so it keeps to the bottom.
        AddAnchor(IDC_VARDO_NEW_PROJECT_PATH_LABEL, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_NEW_WORKSPACE_PATH, AnchorBottomLeft, AnchorBottomRight);
        newelement::LimitTrackSizes(*this);
        return TRUE;
    });
}

BOOL CVARDONewProjectPropPage::FillList() {
    return vardo::Guarded("CVARDONewProjectPropPage::FillList", FALSE, [&]() -> BOOL {
        m_typeList.InsertItem(0, vardo::LoadText(IDS_VARDO_SIMPLE_PROJECT), 1);
        m_typeList.InsertItem(1, vardo::LoadText(IDS_VARDO_PROJECT_WITH_BUILDING), 2);
        newelement::SelectFirstItem(m_typeList);
        return TRUE;
    });
}

void CVARDONewProjectPropPage::OnClickListProjectType(NMHDR* pNMHDR, LRESULT* pResult) {
    vardo::Guarded("CVARDONewProjectPropPage::OnClickListProjectType", [&] {
        const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
        const int item = click != nullptr ? click->iItem : -1;
        if (item != 0 && item != 1)
            return;
        m_nProjectType = item;
        m_strTypeText = vardo::LoadText(item == 0 ? IDS_VARDO_SIMPLE_PROJECT : IDS_VARDO_PROJECT_WITH_BUILDING);
        m_typeText.SetWindowText(m_strTypeText);
    });
    if (pResult != nullptr)
        *pResult = 0;
}

BOOL CVARDONewProjectPropPage::OnSetActive() {
    return vardo::Guarded("CVARDONewProjectPropPage::OnSetActive", FALSE, [&]() -> BOOL {
        OnUpdateEditField();
        return CVARDONewElementPage::OnSetActive();
    });
}

void CVARDONewProjectPropPage::OnEditChangeName() {
    if (!m_bInitialised)
        return;
    m_strName = newelement::WindowText(m_name);
    OnUpdateEditField();
}

void CVARDONewProjectPropPage::OnEditChangeDescription() {
    if (m_bInitialised)
        m_strDescription = newelement::WindowText(m_description);
}

void CVARDONewProjectPropPage::OnEditChangePath() {
    if (m_bInitialised)
        OnUpdateEditField();
}

void CVARDONewProjectPropPage::OnUpdateEditField() {
    vardo::Guarded("CVARDONewProjectPropPage::OnUpdateEditField", [&] {
        m_strName = newelement::WindowText(m_name);
        m_strDescription = newelement::WindowText(m_description);
        if (m_path.GetSafeHwnd() != nullptr)
            m_strPath = m_path.GetValueText();
        if (m_pSheet == nullptr)
            return;
        if (m_activeWorkSpace.GetCheck() == BST_CHECKED) {
            m_pSheet->SetAddToActiveWorkSpace(1);
            newelement::EnableSheetOk(*m_pSheet, !m_strName.IsEmpty());
            m_nNewWorkSpace = 0;
            return;
        }
        const bool complete = !m_strName.IsEmpty() && !m_strPath.IsEmpty();
        if (complete) {
            m_pSheet->SetWorkSpacePath(m_strPath);
            if (m_pApp != nullptr)
                m_pApp->SetWorkspaceFileName(WorkspaceFileName());
        }
        newelement::EnableSheetOk(*m_pSheet, complete);
        m_nNewWorkSpace = 1;
    });
}

void CVARDONewProjectPropPage::ChooseWorkspace(bool newWorkSpace) {
    if (m_pSheet == nullptr)
        return;
    m_path.EnableWindow(newWorkSpace ? TRUE : FALSE);
    m_pSheet->SetAddToActiveWorkSpace(newWorkSpace ? 0 : 1);
    m_activeWorkSpace.SetCheck(newWorkSpace ? BST_UNCHECKED : BST_CHECKED);
    m_newWorkSpace.SetCheck(newWorkSpace ? BST_CHECKED : BST_UNCHECKED);
    m_nNewWorkSpace = newWorkSpace ? 1 : 0;
}

void CVARDONewProjectPropPage::OnRadioFillInActiveWorkspace() {
    vardo::Guarded("CVARDONewProjectPropPage::OnRadioFillInActiveWorkspace", [&] { ChooseWorkspace(false); });
}

void CVARDONewProjectPropPage::OnRadioCreateNewWorkspace() {
    vardo::Guarded("CVARDONewProjectPropPage::OnRadioCreateNewWorkspace", [&] { ChooseWorkspace(true); });
}

void CVARDONewProjectPropPage::OnButtonProjectPath() {
    vardo::Guarded("CVARDONewProjectPropPage::OnButtonProjectPath", [&] {
        if (m_pSheet != nullptr && newelement::ChooseFolder(m_path, this, m_strPath))
            OnUpdateEditField();
    });
}

void CVARDONewProjectPropPage::OnOK() {
    const bool done = vardo::Guarded("CVARDONewProjectPropPage::OnOK", false, [&] {
        if (m_pSheet == nullptr || m_pSheet->GetActiveIndex() != 0)
            return true;
        m_strName = newelement::WindowText(m_name);
        m_strDescription = newelement::WindowText(m_description);
        m_nNewWorkSpace = m_newWorkSpace.GetCheck() == BST_CHECKED ? 1 : 0;
        UpdateData(TRUE);
        if (m_nNewWorkSpace == 1 && m_pApp != nullptr && m_pApp->ProjectTree() != nullptr)
            m_pApp->ProjectTree()->DeselectAll();
        // The open workspace is saved, when the user asks for it, into its own file: the file
        // name followed the entry into the new workspace's.
        if (m_nNewWorkSpace == 1 && m_pApp != nullptr)
            m_pApp->SetWorkspaceFileName(m_strSavedWorkspaceFileName);
        if (m_nNewWorkSpace == 1 && !newelement::CloseOpenWorkSpace(m_pApp)) {
            // The user kept the open workspace: nothing goes into the sheet, so the document
            // makes nothing, and the file name is the open workspace's again.
            m_pApp->SetWorkspaceFileName(m_strSavedWorkspaceFileName);
            return true;
        }
        m_strPath = m_path.GetValueText();
        m_pSheet->SetName(m_strName);
        m_pSheet->SetDescription(m_strDescription);
        m_pSheet->SetNewWorkSpace(m_nNewWorkSpace);
        m_pSheet->SetProjectApplied(1);
        m_pSheet->SetWorkSpacePath(m_strPath);
        if (m_nNewWorkSpace == 1 && m_pApp != nullptr)
            m_pApp->SetWorkspaceFileName(WorkspaceFileName());
        m_pSheet->SetProjectType(m_nProjectType);
        return true;
    });
    if (done)
        CVARDONewElementPage::OnOK();
}

void CVARDONewProjectPropPage::OnCancel() {
    vardo::Guarded("CVARDONewProjectPropPage::OnCancel", [&] {
        if (m_pSheet != nullptr && m_pSheet->GetActiveIndex() == 0 && m_pApp != nullptr)
            m_pApp->SetWorkspaceFileName(m_strSavedWorkspaceFileName);
    });
    CVARDONewElementPage::OnCancel();
}


/*
 * Collects name, folder and description of a new workspace and serves two hosts: the new-element
 * sheet and the assistant's tree sheet. Initialize finds the host from the parent window, and the
 * other methods branch on the pointers it sets. Each edit runs through OnEditChange and
 * OnUpdateEditField, which read the fields and enable the host's buttons. In the assistant,
 * CheckPageData tests the entry and ApplyPageProperty writes it into the workspace object; in the
 * new-element sheet, OnOK hands it over. There the application's workspace file name follows the
 * entry while the user types, so OnOK and OnCancel put the saved name back.
 */
#include "app/ui/assistant/CVARDONewWorkSpacePropPage.h"

#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/CVARDOPathDlg.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"
#include "app/ui/assistant/CVARDOAssistantSteps.h"
#include "app/ui/assistant/CVARDODeviceFindPropPage.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/CVARDOTreePropSheetEx.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/pages/newelement/CVARDONewElementPropertySheet.h"
#include "app/ui/framework/NewWorkspaceFile.h"
#include "app/ui/pages/newelement/NewElementPageParts.h"
#include "app/ui/framework/IVARDOProjectTree.h"

IMPLEMENT_DYNCREATE(CVARDONewWorkSpacePropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CVARDONewWorkSpacePropPage, CVARDONewElementPage)
ON_WM_DESTROY()
ON_NOTIFY(NM_CLICK, IDC_VARDO_WORKSPACE_TYPE_LIST, OnClickListWorkSpaceType)
ON_EN_CHANGE(IDC_VARDO_WORKSPACE_NAME, OnEditChange)
ON_EN_CHANGE(IDC_VARDO_WORKSPACE_DESCRIPTION, OnEditChange)
ON_EN_CHANGE(IDC_VARDO_NEW_WORKSPACE_FOLDER, OnEditChange)
ON_BN_CLICKED(IDC_VARDO_NEW_WORKSPACE_FOLDER, OnButtonWorkSpacePath)
END_MESSAGE_MAP()

CVARDONewWorkSpacePropPage::CVARDONewWorkSpacePropPage()
    : CVARDONewElementPage(IDD_VARDO_NEW_WORKSPACE_PAGE, IDI_VARDO_ASSISTANT_WORKSPACE, "CVARDONewWorkSpacePropPage") {}

void CVARDONewWorkSpacePropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDONewElementPage::DoDataExchange(pDX);
    ExchangeFields(pDX, {IDC_VARDO_WORKSPACE_TYPE_LIST, IDC_VARDO_WORKSPACE_TYPE_TEXT, IDC_VARDO_WORKSPACE_NAME,
                         IDC_VARDO_WORKSPACE_DESCRIPTION, IDC_VARDO_NEW_WORKSPACE_FOLDER});
}

BOOL CVARDONewWorkSpacePropPage::OnInitDialog() {
    return vardo::Guarded("CVARDONewWorkSpacePropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDONewElementPage::OnInitDialog();
        // Taken before the user can type, since OnUpdateEditField replaces the application's file
        // name with each complete entry.
        if (m_pApp != nullptr)
            m_strSavedWorkspaceFileName = m_pApp->GetWorkspaceFileName();
        if (!vardo::CheckedStep(Initialize(), "CVARDONewWorkSpacePropPage::OnInitDialog", "Failed to initialize"))
            return FALSE;
        m_strTypeText = vardo::LoadText(IDS_VARDO_SIMPLE_WORKSPACE);
        m_typeText.SetWindowText(m_strTypeText);
        m_typeList.InsertColumn(0, "", LVCFMT_LEFT, newelement::kTypeColumnWidth);
        // If the images cannot be made, the list goes without pictures and the page still opens.
        if (newelement::CreateTypeImages(m_imageList, m_pApp))
            m_typeList.SetImageList(&m_imageList, LVSIL_SMALL);
        m_path.SetType(MCT_EDIT, 0, 0);
        m_path.SetAttributes(m_path.GetAttributes() | MCA_NOLABEL | MCA_BROWSE);
        // Initialize may have set a folder before the control got its type, so the text goes in
        // once more here.
        if (!m_strPath.IsEmpty())
            m_path.SetValueText(m_strPath);
        FillList();
        if (!vardo::CheckedStep(AddAnchors(), "CVARDONewWorkSpacePropPage::OnInitDialog", "Failed to add anchors"))
            return FALSE;
        // Comes last because filling the fields can raise EN_CHANGE: until this is set,
        // OnEditChange ignores such messages, and a half-built page touches neither buttons nor
        // file name.
        m_bInitialised = true;
        return TRUE;
    });
}

// Finds the host by the parent's class. A parent of neither class is no error: TRUE comes back and
// the page then drives no buttons.
BOOL CVARDONewWorkSpacePropPage::Initialize() {
    return vardo::Guarded("CVARDONewWorkSpacePropPage::Initialize", FALSE, [&]() -> BOOL {
        CWnd* parent = GetParent();
        m_pNewElementSheet = dynamic_cast<CVARDONewElementPropertySheet*>(parent);
        if (m_pNewElementSheet != nullptr)
            return TRUE;
        m_pSheet = dynamic_cast<CVARDOTreePropSheetEx*>(parent);
        if (m_pSheet == nullptr)
            return TRUE;
        // A tree sheet whose owner is not the assistant does count as an error, because the page
        // would have no workspace to write to.
        if (!vardo::Kept(m_pAssistantDlg, dynamic_cast<CVARDOAppAssistantDlg*>(m_pSheet->GetOwnerDialog()),
                         "CVARDONewWorkSpacePropPage::Initialize", "Failed to get assistenant dialog"))
            return FALSE;
        // The assistant starts a new workspace in the temporary folder.
        m_strPath = vardo::TemporaryWorkspaceFolder();
        m_path.SetValueText(m_strPath);
        // The workspace gets the same folder, so GetChangedStatus does not take the preset for a
        // change by the user.
        if (CVARDOWorkSpace* workspace = m_pAssistantDlg->GetWorkSpace())
            workspace->SetPath(m_strPath);
        return TRUE;
    });
}

BOOL CVARDONewWorkSpacePropPage::AddAnchors() {
    return vardo::Guarded("CVARDONewWorkSpacePropPage::AddAnchors", FALSE, [&]() -> BOOL {
        // The type list grows in height and keeps its width, the type text follows the bottom
        // edge, and the description grows both ways.
        AddAnchor(IDC_VARDO_WORKSPACE_TYPE_LIST, AnchorTopLeft, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_WORKSPACE_TYPE_TEXT, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_WORKSPACE_NAME, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDC_VARDO_WORKSPACE_DESCRIPTION, AnchorTopLeft, AnchorBottomRight);
        // The folder lies under the growing description here, so it keeps to the bottom.
        AddAnchor(IDC_VARDO_NEW_WORKSPACE_FOLDER_LABEL, AnchorBottomLeft);
        AddAnchor(IDC_VARDO_NEW_WORKSPACE_FOLDER, AnchorBottomLeft, AnchorBottomRight);
        newelement::LimitTrackSizes(*this);
        return TRUE;
    });
}

BOOL CVARDONewWorkSpacePropPage::FillList() {
    return vardo::Guarded("CVARDONewWorkSpacePropPage::FillList", FALSE, [&]() -> BOOL {
        // There is a single type, so it is selected at once; the last argument is its picture's
        // index in m_imageList.
        m_typeList.InsertItem(0, vardo::LoadText(IDS_VARDO_SIMPLE_WORKSPACE), 0);
        newelement::SelectFirstItem(m_typeList);
        return TRUE;
    });
}

BOOL CVARDONewWorkSpacePropPage::OnSetActive() {
    return vardo::Guarded("CVARDONewWorkSpacePropPage::OnSetActive", FALSE, [&]() -> BOOL {
        CVARDONewElementPage::OnSetActive();
        // In the assistant, activation sets the caption alone. In the other sheet the OK button
        // has to be matched to the fields whenever this page comes up.
        if (m_pAssistantDlg != nullptr)
            m_pAssistantDlg->SetWindowText(CVARDOAssistantSteps::Caption(2, CVARDOAssistantSteps::kQuickSteps));
        else
            OnUpdateEditField();
        return TRUE;
    });
}

// Copies the controls into the members. While the path control has no window, m_strPath keeps its
// value.
void CVARDONewWorkSpacePropPage::ReadFields() {
    m_strName = newelement::WindowText(m_name);
    if (m_path.GetSafeHwnd() != nullptr)
        m_strPath = m_path.GetValueText();
    m_strDescription = newelement::WindowText(m_description);
}

void CVARDONewWorkSpacePropPage::OnUpdateEditField() {
    vardo::Guarded("CVARDONewWorkSpacePropPage::OnUpdateEditField", [&] {
        ReadFields();
        // Name and folder are required; the description may stay empty.
        const bool complete = !m_strName.IsEmpty() && !m_strPath.IsEmpty();
        if (m_pNewElementSheet != nullptr) {
            // An incomplete entry leaves the sheet's path and the application's file name at their
            // last values, and the OK button is disabled instead.
            if (complete) {
                m_pNewElementSheet->SetWorkSpacePath(m_strPath);
                m_nValid = 1;
                if (m_pApp != nullptr)
                    m_pApp->SetWorkspaceFileName(WorkspaceFileName());
            }
            newelement::EnableSheetOk(*m_pNewElementSheet, complete);
        } else if (m_pSheet != nullptr && m_pAssistantDlg != nullptr) {
            // EnableNextPage sets this button too, but returns early when no page follows, so it
            // is set here first.
            m_pAssistantDlg->EnableNextButton(complete);
            EnableNextPage(complete ? TRUE : FALSE);
        }
    });
}

void CVARDONewWorkSpacePropPage::OnEditChange() {
    if (!m_bInitialised)
        return;
    vardo::Guarded("CVARDONewWorkSpacePropPage::OnEditChange", [&] {
        if (m_pAssistantDlg != nullptr)
            m_pAssistantDlg->EnableFillButton(GetChangedStatus() == TRUE);
        OnUpdateEditField();
    });
}

void CVARDONewWorkSpacePropPage::OnButtonWorkSpacePath() {
    vardo::Guarded("CVARDONewWorkSpacePropPage::OnButtonWorkSpacePath", [&] {
        // OnUpdateEditField reads the folder back from m_path, so the control's text is what
        // counts afterwards.
        if (newelement::ChooseFolder(m_path, this, m_strPath))
            OnUpdateEditField();
    });
}

void CVARDONewWorkSpacePropPage::OnClickListWorkSpaceType(NMHDR*, LRESULT* pResult) {
    // With one type a click changes nothing; 0 lets the list go on with its own handling.
    if (pResult != nullptr)
        *pResult = 0;
}

// Answers whether the entry can become a new workspace in the assistant; outside it the answer is
// FALSE. Missing entries and a missing folder are refused silently, an existing workspace file
// with a notice.
BOOL CVARDONewWorkSpacePropPage::CheckPageData() {
    return vardo::Guarded("CVARDONewWorkSpacePropPage::CheckPageData", FALSE, [&]() -> BOOL {
        if (m_pSheet == nullptr || m_pAssistantDlg == nullptr)
            return FALSE;
        ReadFields();
        if (m_strName.IsEmpty() || m_strPath.IsEmpty())
            return FALSE;
        if (CVARDOPathDlg::IsPathExists(m_strPath) != CVARDOPathDlg::PATH_EXISTS)
            return FALSE;
        if (CVARDOPathDlg::IsFileNameExist(WorkspaceFileName())) {
            IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_WORKSPACE_EXISTS), this);
            return FALSE;
        }
        // With 2 pages and active index 1, 2 equals 1 + 1 and this page is the last. If
        // m_bDetailed is 0, the device page is then appended. On a later pass a page follows this
        // one, so it is not appended twice.
        const bool last = m_pSheet->GetPageCount() == m_pSheet->GetActiveIndex() + 1;
        if (last && m_pAssistantDlg->m_bDetailed == 0 && m_pAssistantDlg->AppendPage(new CVARDODeviceFindPropPage)) {
            ApplyPageProperty();
            // Has to come after AppendPage: before it no page followed, and the call would have
            // returned without effect.
            EnableNextPage(TRUE);
        }
        m_pSheet->SetWorkSpacePath(m_strPath);
        return TRUE;
    });
}

BOOL CVARDONewWorkSpacePropPage::GetChangedStatus() {
    return vardo::Guarded("CVARDONewWorkSpacePropPage::GetChangedStatus", FALSE, [&]() -> BOOL {
        if (m_pSheet == nullptr)
            return FALSE;
        ReadFields();
        const CVARDOWorkSpace* workspace = m_pAssistantDlg != nullptr ? m_pAssistantDlg->GetWorkSpace() : nullptr;
        if (workspace == nullptr)
            return FALSE;
        // Case is ignored, so turning "plant" into "Plant" alone is no change.
        const bool same = workspace->GetName().CompareNoCase(m_strName) == 0 &&
                          workspace->GetPath().CompareNoCase(m_strPath) == 0 &&
                          workspace->GetDescription().CompareNoCase(m_strDescription) == 0;
        return same ? FALSE : TRUE;
    });
}

BOOL CVARDONewWorkSpacePropPage::ApplyPageProperty() {
    return vardo::Guarded("CVARDONewWorkSpacePropPage::ApplyPageProperty", FALSE, [&]() -> BOOL {
        // The new-element sheet gets its values in OnOK, so there is nothing to apply, and that
        // counts as success.
        if (m_pSheet == nullptr)
            return TRUE;
        ReadFields();
        m_pSheet->SetWorkSpacePath(m_strPath);
        // The path has already reached the sheet, so a missing workspace object skips just these
        // three fields.
        if (CVARDOWorkSpace* workspace = m_pAssistantDlg != nullptr ? m_pAssistantDlg->GetWorkSpace() : nullptr) {
            workspace->SetName(m_strName);
            workspace->SetPath(m_strPath);
            workspace->SetDescription(m_strDescription);
        }
        return TRUE;
    });
}

BOOL CVARDONewWorkSpacePropPage::EnableNextPage(BOOL bEnable) {
    return vardo::Guarded("CVARDONewWorkSpacePropPage::EnableNextPage", FALSE, [&]() -> BOOL {
        if (m_pSheet == nullptr || m_pAssistantDlg == nullptr)
            return TRUE;
        const int active = m_pSheet->GetActiveIndex();
        // No page follows, so there is nothing to enable; this is no failure and the Next button
        // is left alone.
        if (m_pSheet->GetPageCount() == active + 1)
            return TRUE;
        CVARDOTreePropSheetBase::EnablePage(m_pSheet->GetSafeHwnd(), m_pSheet->GetPage(active + 1), bEnable);
        m_pAssistantDlg->EnableNextButton(bEnable != FALSE);
        return TRUE;
    });
}

void CVARDONewWorkSpacePropPage::OnOK() {
    const bool done = vardo::Guarded("CVARDONewWorkSpacePropPage::OnOK", false, [&] {
        // A property sheet can call OnOK on pages that are not in front, so the index makes sure
        // that this page is the one being confirmed.
        if (m_pNewElementSheet != nullptr && m_pNewElementSheet->GetActiveIndex() == 1) {
            UpdateData(TRUE);
            m_strName = newelement::WindowText(m_name);
            m_strDescription = newelement::WindowText(m_description);
            IVARDOProjectTree* tree = m_pApp != nullptr ? m_pApp->ProjectTree() : nullptr;
            // Returning false keeps the base's OnOK from running, and neither the sheet nor the
            // file name has been touched yet.
            if (tree == nullptr) {
                vardo::LogFailure("CVARDONewWorkSpacePropPage::OnOK - Failed to get project tree view");
                return false;
            }
            tree->DeselectAll();
            // The open workspace is saved, when the user asks for it, into its own file: the
            // file name followed the entry into the new workspace's.
            m_pApp->SetWorkspaceFileName(m_strSavedWorkspaceFileName);
            if (!newelement::CloseOpenWorkSpace(m_pApp)) {
                // The user kept the open workspace: nothing goes into the sheet, so the document
                // makes nothing, and the file name is the open workspace's again.
                m_pApp->SetWorkspaceFileName(m_strSavedWorkspaceFileName);
                // True although nothing was made: keeping the open workspace is the user's choice
                // and no failure, so the base's OnOK still runs.
                return true;
            }
            m_strPath = m_path.GetValueText();
            m_pNewElementSheet->SetName("");
            m_pNewElementSheet->SetDescription(m_strDescription);
            // m_nValid is set to 1 by OnUpdateEditField once it has seen both a name and a folder.
            m_pNewElementSheet->SetNewWorkSpace(m_nValid);
            m_pNewElementSheet->SetWorkSpacePath(m_strPath);
            m_pApp->SetWorkspaceFileName(WorkspaceFileName());
        } else if (m_pNewElementSheet == nullptr && m_pSheet != nullptr) {
            // In the assistant the workspace object gets its fields from ApplyPageProperty; here
            // the folder alone goes to the sheet.
            m_strPath = m_path.GetValueText();
            m_pSheet->SetWorkSpacePath(m_strPath);
        }
        return true;
    });
    if (done)
        CVARDONewElementPage::OnOK();
}

void CVARDONewWorkSpacePropPage::OnCancel() {
    vardo::Guarded("CVARDONewWorkSpacePropPage::OnCancel", [&] {
        // Undoes the file name that a complete entry may have set while typing, so the open
        // workspace keeps its own file.
        if (m_pNewElementSheet != nullptr && m_pNewElementSheet->GetActiveIndex() == 1 && m_pApp != nullptr)
            m_pApp->SetWorkspaceFileName(m_strSavedWorkspaceFileName);
    });
    CVARDONewElementPage::OnCancel();
}


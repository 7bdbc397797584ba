/*
 * Lets the user type or browse for the standard workspace file and decides whether OK is
 * available. The constructor reads the stored path, Initialize puts it into the field, and
 * CheckEdit tests the text at each change and keeps an accepted one in m_strPath. The browse
 * button fills the field and remembers the folder, but does not set m_strPath itself. The edit and
 * its browse button are one control, so one id serves both messages.
 */
#include "app/ui/dialogs/workspace/CVARDOStandardWorkspaceDlg.h"

#include "app/core/CVARDOFilePathParts.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOFileChooser.h"

BEGIN_MESSAGE_MAP(CVARDOStandardWorkspaceDlg, CVARDOResizableDlg)
ON_BN_CLICKED(IDC_VARDO_STANDARD_WORKSPACE_PATH, OnButtonPathView)
ON_EN_CHANGE(IDC_VARDO_STANDARD_WORKSPACE_PATH, CheckEdit)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
constexpr const char* kStandardWorkspaceSettings = "Settings";
} // namespace

CVARDOStandardWorkspaceDlg::CVARDOStandardWorkspaceDlg(CWnd* pParent)
    : CVARDOResizableDlg(IDD_VARDO_STANDARD_WORKSPACE_DLG, pParent) {
    // With no stored value, or no application, the path starts empty.
    if (m_pApp != nullptr)
        m_strPath = m_pApp->GetProfileString(kStandardWorkspaceSettings, "StandardWorkspace", "");
}

BOOL CVARDOStandardWorkspaceDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOStandardWorkspaceDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOResizableDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOStandardWorkspaceDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        AddAnchor(IDC_VARDO_STANDARD_WORKSPACE_PATH, AnchorTopLeft, AnchorTopRight);
        AddAnchor(IDOK, AnchorBottomRight);
        AddAnchor(IDCANCEL, AnchorBottomRight);
        LimitToDesktop(true);
        EnableSaveRestore("VARDOStandardWorkspaceDlg");
        return TRUE;
    });
}

BOOL CVARDOStandardWorkspaceDlg::Initialize() {
    return vardo::Guarded("CVARDOStandardWorkspaceDlg::Initialize", FALSE, [&]() -> BOOL {
        if (!m_path.SubclassDlgItem(IDC_VARDO_STANDARD_WORKSPACE_PATH, this))
            return FALSE;
        m_path.SetAttributes(MCA_BROWSE | MCA_NOLABEL);
        m_path.SetType(MCT_EDIT);
        // The text goes in before m_bInitialized is set, so a change message caused by it is
        // ignored by CheckEdit. OK then starts disabled, as nothing has been changed yet.
        m_path.SetValueText(m_strPath);
        m_bInitialized = TRUE;
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(FALSE);
        return TRUE;
    });
}

void CVARDOStandardWorkspaceDlg::CheckEdit() {
    vardo::Guarded("CVARDOStandardWorkspaceDlg::CheckEdit", [&] {
        if (!m_bInitialized)
            return;
        CWnd* ok = GetDlgItem(IDOK);
        if (ok == nullptr)
            return;
        const CString text = m_path.GetValueText();
        // An emptied field is a valid choice and is accepted without asking the view.
        if (text.IsEmpty()) {
            m_strPath.Empty();
            ok->EnableWindow(TRUE);
            return;
        }
        // The comparison ignores case: "/a/Home.vtm" and "/a/home.VTM" are the same path and leave
        // OK disabled.
        if (text.CompareNoCase(m_strPath) == 0) {
            ok->EnableWindow(FALSE);
            return;
        }
        // Without a view no file can be recognised and OK stays disabled. A rejected text does not
        // reach m_strPath, which keeps the last accepted one.
        const bool workspace = m_pView != nullptr && m_pView->IsWorkspaceFile(text);
        if (workspace)
            m_strPath = text;
        ok->EnableWindow(workspace);
    });
}

void CVARDOStandardWorkspaceDlg::OnButtonPathView() {
    vardo::Guarded("CVARDOStandardWorkspaceDlg::OnButtonPathView", [&] {
        if (m_pApp == nullptr)
            return;
        const CString folder = m_pApp->GetProfileString(kStandardWorkspaceSettings, "LastOpenStandardProjectDir", "");
        // The edition TBQ browses for its own files, every other edition for ".vtm" ones.
        const CString extension = m_pApp->IsTBQEdition() ? "tbq" : "vtm";
        CString filter;
        // For "vtm" the filter ends in "(*.vtm)|*.vtm|": the part before the first bar is shown,
        // the next is the pattern.
        filter.Format("%s %s (*.%s)|*.%s|", m_pApp->GetProductName().GetString(),
                      vardo::LoadText(IDS_VARDO_WORKSPACE).GetString(), extension.GetString(), extension.GetString());
        const CString path = CVARDOFileChooser::Choose(
            TRUE, extension, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON, filter,
            folder, this);
        // With no file chosen, the field and the remembered folder stay as they are.
        if (path.IsEmpty())
            return;
        m_path.SetValueText(path);
        // The folder is stored at once, so the next browsing starts there even if this dialog is
        // cancelled.
        m_pApp->WriteProfileString(kStandardWorkspaceSettings, "LastOpenStandardProjectDir",
                                   CVARDOFileSpec(path).Directory());
    });
}

void CVARDOStandardWorkspaceDlg::OnDestroy() {
    // The anchors are dropped while the child windows still exist, before the base class handles
    // the message.
    vardo::Guarded("CVARDOStandardWorkspaceDlg::OnDestroy", [&] { RemoveAllAnchors(); });
    CVARDOResizableDlg::OnDestroy();
}

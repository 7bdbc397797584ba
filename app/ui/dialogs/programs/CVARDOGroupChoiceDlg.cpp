#include "app/ui/dialogs/programs/CVARDOGroupChoiceDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOGroupChoiceDlg, CDialog)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_VARDO_GROUP_CHOICE_TYPE, OnSelchangeComboGroup)
END_MESSAGE_MAP()

CVARDOGroupChoiceDlg::CVARDOGroupChoiceDlg(CWnd* pParent) : CDialog(IDD_VARDO_GROUP_CHOICE_DLG, pParent) {}

void CVARDOGroupChoiceDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_GROUP_CHOICE_TYPE, m_comboGroup);
}

BOOL CVARDOGroupChoiceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!vardo::Guarded("CVARDOGroupChoiceDlg::OnInitDialog", FALSE, [&] { return Initialize(); }))
        vardo::LogFailure("CVARDOGroupChoiceDlg::OnInitDialog - Failed to initialize dialog");
    return TRUE;
}

// The current group is found through its name's key, so that a name the list does not hold
// selects nothing.
BOOL CVARDOGroupChoiceDlg::Initialize() {
    IVARDOApplication* app = IVARDOApplication::Running();
    if (app == nullptr) {
        vardo::LogFailure("CVARDOGroupChoiceDlg::Initialize - Invalid main application");
        return FALSE;
    }
    if (!app->GetAllCommmandGroupsAsCStringArray(m_groupNames)) {
        vardo::LogFailure("CVARDOGroupChoiceDlg::Initialize - Failed to get all groups");
        return FALSE;
    }
    if (!app->GetAllDefCommmandGroupsAsCStringArray(m_groupKeys)) {
        vardo::LogFailure("CVARDOGroupChoiceDlg::Initialize - Failed to get all def groups");
        return FALSE;
    }
    m_comboGroup.ResetContent();
    for (int index = 0; index < m_groupNames.GetSize(); ++index) {
        m_comboGroup.AddString(m_groupNames[index]);
        if (m_comboGroup.GetCurSel() < 0 &&
            app->GetDefinedCommandGroupFromGroup(m_groupNames[index]).CompareNoCase(m_strGroup) == 0)
            m_comboGroup.SetCurSel(index);
    }
    return TRUE;
}

void CVARDOGroupChoiceDlg::OnSelchangeComboGroup() {
    vardo::Guarded("CVARDOGroupChoiceDlg::OnSelchangeComboGroup", [&] {
        const int index = m_comboGroup.GetCurSel();
        if (index >= 0 && index < m_groupKeys.GetSize())
            m_strGroup = m_groupKeys[index];
    });
}

void CVARDOGroupChoiceDlg::OnDestroy() {
    m_groupNames.RemoveAll();
    m_groupKeys.RemoveAll();
    CDialog::OnDestroy();
}

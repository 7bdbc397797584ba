#include "app/ui/dialogs/CVARDOWorkSpacePropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"
#include "app/model/CVARDOWorkSpace.h"

CVARDOWorkSpacePropertyDlg::CVARDOWorkSpacePropertyDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_WORKSPACE_PROPERTY_DLG, pParent) {}

CVARDOWorkSpacePropertyDlg::~CVARDOWorkSpacePropertyDlg() = default;

void CVARDOWorkSpacePropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_WORKSPACE_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_WORKSPACE_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_VARDO_WORKSPACE_PATH, m_strPath);
}

BOOL CVARDOWorkSpacePropertyDlg::OnInitDialog() {
    if (m_pWorkSpace != nullptr) {
        m_strName = m_pWorkSpace->GetName();
        m_strDescription = m_pWorkSpace->GetDescription();
    }
    return CVARDOBaseDlg::OnInitDialog();
}

void CVARDOWorkSpacePropertyDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_pWorkSpace != nullptr) {
        m_pWorkSpace->SetName(m_strName);
        m_pWorkSpace->SetDescription(m_strDescription);
    }
    CVARDOBaseDlg::OnOK();
}

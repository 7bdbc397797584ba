#include "app/ui/dialogs/CVARDOProjectPropertyDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"
#include "app/model/CVARDOProject.h"

CVARDOProjectPropertyDlg::CVARDOProjectPropertyDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_PROJECT_PROPERTY_DLG, pParent) {}

CVARDOProjectPropertyDlg::~CVARDOProjectPropertyDlg() = default;

void CVARDOProjectPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_PROJECT_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_PROJECT_DESCRIPTION, m_strDescription);
}

BOOL CVARDOProjectPropertyDlg::OnInitDialog() {
    if (m_pProject != nullptr) {
        m_strName = m_pProject->GetName();
        m_strDescription = m_pProject->GetDescription();
    }
    return CVARDOBaseDlg::OnInitDialog();
}

void CVARDOProjectPropertyDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_pProject != nullptr) {
        m_pProject->SetName(m_strName);
        m_pProject->SetDescription(m_strDescription);
    }
    CVARDOBaseDlg::OnOK();
}

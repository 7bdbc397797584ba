#include "app/ui/pages/CVARDONewProjectPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/CVARDONewElementPropertySheet.h"

CVARDONewProjectPropPage::CVARDONewProjectPropPage() : CVARDOBasePropPage(IDD_VARDO_NEW_PROJECT_PAGE) {}

CVARDONewProjectPropPage::~CVARDONewProjectPropPage() = default;

void CVARDONewProjectPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_NEW_WORKSPACE_PATH, m_strPath);
    DDX_Text(pDX, IDC_VARDO_PROJECT_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_PROJECT_DESCRIPTION, m_strDescription);
    DDX_Check(pDX, IDC_VARDO_NEW_WORKSPACE, m_nNewWorkSpace);
    DDX_Check(pDX, IDC_VARDO_ADD_TO_ACTIVE, m_nAddToActiveWorkSpace);
    DDX_Check(pDX, IDC_VARDO_CREATE_BUILDING, m_nCreateBuilding);
}

void CVARDONewProjectPropPage::OnOK() {
    if (auto* sheet = dynamic_cast<CVARDONewElementPropertySheet*>(GetParent())) {
        sheet->m_nProjectConfirmed = 1;
        sheet->m_nNewWorkSpace = sheet->m_nNewWorkSpace || m_nNewWorkSpace;
        sheet->m_nAddToActiveWorkSpace = m_nAddToActiveWorkSpace;
        sheet->m_nCreateBuilding = m_nCreateBuilding;
        sheet->m_strProjectName = m_strName;
        sheet->m_strProjectDescription = m_strDescription;
        sheet->m_strPath = m_strPath;
    }
    CVARDOBasePropPage::OnOK();
}

/*
 * Exchanges the project page's fields with its members and, on OK, hands them to the parent sheet,
 * provided that it is a CVARDONewElementPropertySheet; under another parent only the base's OK
 * runs.
 */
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
        sheet->SetProjectApplied(1);
        // Combined with the sheet's present value so that a request already made by the workspace
        // page survives: 1 from there and 0 here still give 1.
        sheet->SetNewWorkSpace(sheet->GetNewWorkSpace() || m_nNewWorkSpace);
        sheet->SetAddToActiveWorkSpace(m_nAddToActiveWorkSpace);
        sheet->SetProjectType(m_nCreateBuilding);
        sheet->SetName(m_strName);
        sheet->SetDescription(m_strDescription);
        sheet->SetWorkSpacePath(m_strPath);
    }
    CVARDOBasePropPage::OnOK();
}

/*
 * Exchanges the new workspace's name and description with the page's fields and, on OK, turns a
 * filled-in name into a workspace request on the parent sheet.
 */
#include "app/ui/pages/CVARDONewWorkSpacePropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/CVARDONewElementPropertySheet.h"

IMPLEMENT_DYNCREATE(CVARDONewWorkSpacePropPage, CPropertyPage)

CVARDONewWorkSpacePropPage::CVARDONewWorkSpacePropPage() : CVARDOBasePropPage(IDD_VARDO_NEW_WORKSPACE_PAGE) {}

CVARDONewWorkSpacePropPage::~CVARDONewWorkSpacePropPage() = default;

void CVARDONewWorkSpacePropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_WORKSPACE_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_WORKSPACE_DESCRIPTION, m_strDescription);
}

void CVARDONewWorkSpacePropPage::OnOK() {
    auto* sheet = dynamic_cast<CVARDONewElementPropertySheet*>(GetParent());
    // An empty name leaves the flag alone instead of clearing it, so the project page's own
    // request stands.
    if (sheet != nullptr && !m_strName.IsEmpty())
        sheet->SetNewWorkSpace(1);
    CVARDOBasePropPage::OnOK();
}

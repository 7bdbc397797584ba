#include "app/ui/pages/CVARDOInputMainPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CVARDOInputMainPropPage::CVARDOInputMainPropPage(BOOL bHelp)
    : CVARDOBasePropPage(IDD_VARDO_INPUT_MAIN_PAGE), m_bHelp(bHelp) {}

CVARDOInputMainPropPage::~CVARDOInputMainPropPage() = default;

void CVARDOInputMainPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOBasePropPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_INPUT_TYPE_NAME, m_strTypeName);
    DDX_Text(pDX, IDC_VARDO_INPUT_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_INPUT_UNIT, m_strUnit);
    DDX_Text(pDX, IDC_VARDO_INPUT_ADDRESS, m_strAddress);
    DDX_Check(pDX, IDC_VARDO_INPUT_ACTIVE, m_bActive);
    DDX_Check(pDX, IDC_VARDO_INPUT_FLASH, m_bFlash);
    DDX_Check(pDX, IDC_VARDO_INPUT_REFERENCED, m_bReferenced);
}

#include "app/ui/pages/CVARDOSaveOptionPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOSaveOptionPropPage, CPropertyPage)

CVARDOSaveOptionPropPage::CVARDOSaveOptionPropPage(bool helpInstalled)
    : CPropertyPage(IDD_VARDO_SAVE_OPTION_PAGE), m_bHelpInstalled(helpInstalled) {}

CVARDOSaveOptionPropPage::~CVARDOSaveOptionPropPage() = default;

void CVARDOSaveOptionPropPage::OnUpdateEditField() {
    // The page has no fields of its own yet: nothing to store.
}

#include "app/ui/pages/CVARDOOptionDisconnectionPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOOptionDisconnectionPropPage, CPropertyPage)

CVARDOOptionDisconnectionPropPage::CVARDOOptionDisconnectionPropPage(bool helpInstalled)
    : CPropertyPage(IDD_VARDO_OPTION_DISCONNECTION_PAGE), m_bHelpInstalled(helpInstalled) {}

CVARDOOptionDisconnectionPropPage::~CVARDOOptionDisconnectionPropPage() = default;

void CVARDOOptionDisconnectionPropPage::OnUpdateEditField() {
    // The page has no fields of its own yet: nothing to store.
}

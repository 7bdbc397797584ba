#include "app/ui/assistant/CVARDOEditModemPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditModemPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditModemPropPage::CVARDOEditModemPropPage() : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_MODEM_PAGE) {}

CVARDOEditModemPropPage::~CVARDOEditModemPropPage() = default;

#include "app/ui/assistant/CVARDOConnectionModemPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOConnectionModemPropPage, CVARDOAssistantPlaceholderPage)

CVARDOConnectionModemPropPage::CVARDOConnectionModemPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_ASSISTANT_MODEM_PAGE) {}

CVARDOConnectionModemPropPage::~CVARDOConnectionModemPropPage() = default;

#include "app/ui/assistant/CVARDOConnectionIsdnPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOConnectionIsdnPropPage, CVARDOAssistantPlaceholderPage)

CVARDOConnectionIsdnPropPage::CVARDOConnectionIsdnPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_ASSISTANT_ISDN_PAGE) {}

CVARDOConnectionIsdnPropPage::~CVARDOConnectionIsdnPropPage() = default;

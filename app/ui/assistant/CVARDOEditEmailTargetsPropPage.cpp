#include "app/ui/assistant/CVARDOEditEmailTargetsPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditEmailTargetsPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditEmailTargetsPropPage::CVARDOEditEmailTargetsPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_EMAIL_TARGETS_PAGE) {}

CVARDOEditEmailTargetsPropPage::~CVARDOEditEmailTargetsPropPage() = default;

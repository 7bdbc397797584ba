#include "app/ui/assistant/CVARDOEditRouterPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditRouterPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditRouterPropPage::CVARDOEditRouterPropPage() : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_ROUTER_PAGE) {}

CVARDOEditRouterPropPage::~CVARDOEditRouterPropPage() = default;

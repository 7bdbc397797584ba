#include "app/ui/assistant/CVARDOEditRelayPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditRelayPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditRelayPropPage::CVARDOEditRelayPropPage() : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_RELAY_PAGE) {}

CVARDOEditRelayPropPage::~CVARDOEditRelayPropPage() = default;

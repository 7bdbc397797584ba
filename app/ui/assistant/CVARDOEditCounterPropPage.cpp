#include "app/ui/assistant/CVARDOEditCounterPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditCounterPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditCounterPropPage::CVARDOEditCounterPropPage() : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_COUNTER_PAGE) {}

CVARDOEditCounterPropPage::~CVARDOEditCounterPropPage() = default;

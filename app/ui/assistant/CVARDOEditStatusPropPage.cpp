#include "app/ui/assistant/CVARDOEditStatusPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditStatusPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditStatusPropPage::CVARDOEditStatusPropPage() : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_STATUS_PAGE) {}

CVARDOEditStatusPropPage::~CVARDOEditStatusPropPage() = default;

#include "app/ui/assistant/CVARDOEditTimePropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditTimePropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditTimePropPage::CVARDOEditTimePropPage() : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_TIME_PAGE) {}

CVARDOEditTimePropPage::~CVARDOEditTimePropPage() = default;

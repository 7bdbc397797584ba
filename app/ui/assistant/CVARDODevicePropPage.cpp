#include "app/ui/assistant/CVARDODevicePropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDODevicePropPage, CVARDOAssistantPlaceholderPage)

CVARDODevicePropPage::CVARDODevicePropPage() : CVARDOAssistantPlaceholderPage(IDD_VARDO_ASSISTANT_DEVICE_PAGE) {}

CVARDODevicePropPage::~CVARDODevicePropPage() = default;

#include "app/ui/assistant/CVARDODeviceFindPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDODeviceFindPropPage, CVARDOAssistantPlaceholderPage)

CVARDODeviceFindPropPage::CVARDODeviceFindPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_ASSISTANT_DEVICE_FIND_PAGE) {}

CVARDODeviceFindPropPage::~CVARDODeviceFindPropPage() = default;

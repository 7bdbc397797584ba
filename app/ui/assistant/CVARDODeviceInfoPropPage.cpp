#include "app/ui/assistant/CVARDODeviceInfoPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDODeviceInfoPropPage, CVARDOAssistantPlaceholderPage)

CVARDODeviceInfoPropPage::CVARDODeviceInfoPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_ASSISTANT_DEVICE_INFO_PAGE) {}

CVARDODeviceInfoPropPage::~CVARDODeviceInfoPropPage() = default;

// The assistant's device information page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the temperature sensor page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDODeviceInfoPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDODeviceInfoPropPage)
public:
    CVARDODeviceInfoPropPage();
    ~CVARDODeviceInfoPropPage() override;
};

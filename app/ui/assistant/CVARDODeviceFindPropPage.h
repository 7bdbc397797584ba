// The assistant's device search page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the device page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDODeviceFindPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDODeviceFindPropPage)
public:
    CVARDODeviceFindPropPage();
    ~CVARDODeviceFindPropPage() override;
};

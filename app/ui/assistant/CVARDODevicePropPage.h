// The assistant's device page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the connection page of the assistant's connection type.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDODevicePropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDODevicePropPage)
public:
    CVARDODevicePropPage();
    ~CVARDODevicePropPage() override;
};

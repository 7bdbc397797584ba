// The assistant's router page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the modem page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditRouterPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditRouterPropPage)
public:
    CVARDOEditRouterPropPage();
    ~CVARDOEditRouterPropPage() override;
};

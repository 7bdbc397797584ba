// The assistant's relay page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the password page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditRelayPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditRelayPropPage)
public:
    CVARDOEditRelayPropPage();
    ~CVARDOEditRelayPropPage() override;
};

// The assistant's modem page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the programming page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditModemPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditModemPropPage)
public:
    CVARDOEditModemPropPage();
    ~CVARDOEditModemPropPage() override;
};

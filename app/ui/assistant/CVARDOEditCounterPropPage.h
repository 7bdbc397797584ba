// The assistant's counter page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the status page on the detailed path, the password page on the
// quick path.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditCounterPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditCounterPropPage)
public:
    CVARDOEditCounterPropPage();
    ~CVARDOEditCounterPropPage() override;
};

// The assistant's status input page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the relay page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditStatusPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditStatusPropPage)
public:
    CVARDOEditStatusPropPage();
    ~CVARDOEditStatusPropPage() override;
};

// The assistant's time page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the error state page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditTimePropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditTimePropPage)
public:
    CVARDOEditTimePropPage();
    ~CVARDOEditTimePropPage() override;
};

// The assistant's error state page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the router page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditErrorStatePropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditErrorStatePropPage)
public:
    CVARDOEditErrorStatePropPage();
    ~CVARDOEditErrorStatePropPage() override;
};

// The assistant's analogue input page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the counter page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditADConverterPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditADConverterPropPage)
public:
    CVARDOEditADConverterPropPage();
    ~CVARDOEditADConverterPropPage() override;
};

// The assistant's phone targets page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the time page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditPhoneTargetsPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditPhoneTargetsPropPage)
public:
    CVARDOEditPhoneTargetsPropPage();
    ~CVARDOEditPhoneTargetsPropPage() override;
};

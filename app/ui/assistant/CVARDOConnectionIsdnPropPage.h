// The assistant's ISDN connection page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the device information page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOConnectionIsdnPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOConnectionIsdnPropPage)
public:
    CVARDOConnectionIsdnPropPage();
    ~CVARDOConnectionIsdnPropPage() override;
};

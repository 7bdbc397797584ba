// The assistant's serial gateway connection page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the device information page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOConnectionSerialPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOConnectionSerialPropPage)
public:
    CVARDOConnectionSerialPropPage();
    ~CVARDOConnectionSerialPropPage() override;
};

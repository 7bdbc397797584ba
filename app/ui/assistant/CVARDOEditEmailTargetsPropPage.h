// The assistant's e-mail targets page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the TCP/IP targets page on the detailed path, the programming page
// on the quick path.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditEmailTargetsPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditEmailTargetsPropPage)
public:
    CVARDOEditEmailTargetsPropPage();
    ~CVARDOEditEmailTargetsPropPage() override;
};

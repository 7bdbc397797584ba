// The assistant's TCP/IP targets page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the phone targets page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOEditTcpIpTargetsPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOEditTcpIpTargetsPropPage)
public:
    CVARDOEditTcpIpTargetsPropPage();
    ~CVARDOEditTcpIpTargetsPropPage() override;
};

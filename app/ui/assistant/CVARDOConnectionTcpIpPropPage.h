// The assistant's TCP/IP connection page as a placeholder until its own issue builds it: a page of the
// chain on its template whose CheckPageData appends the device information page.
#pragma once

#include "app/ui/assistant/CVARDOAssistantPlaceholderPage.h"

class CVARDOConnectionTcpIpPropPage : public CVARDOAssistantPlaceholderPage {
    DECLARE_DYNCREATE(CVARDOConnectionTcpIpPropPage)
public:
    CVARDOConnectionTcpIpPropPage();
    ~CVARDOConnectionTcpIpPropPage() override;
};

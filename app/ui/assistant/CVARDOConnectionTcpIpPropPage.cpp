#include "app/ui/assistant/CVARDOConnectionTcpIpPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOConnectionTcpIpPropPage, CVARDOAssistantPlaceholderPage)

CVARDOConnectionTcpIpPropPage::CVARDOConnectionTcpIpPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_ASSISTANT_TCPIP_PAGE) {}

CVARDOConnectionTcpIpPropPage::~CVARDOConnectionTcpIpPropPage() = default;

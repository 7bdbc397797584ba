#include "app/ui/assistant/CVARDOEditTcpIpTargetsPropPage.h"

#include "app/ui/Resource.h"

IMPLEMENT_DYNCREATE(CVARDOEditTcpIpTargetsPropPage, CVARDOAssistantPlaceholderPage)

CVARDOEditTcpIpTargetsPropPage::CVARDOEditTcpIpTargetsPropPage()
    : CVARDOAssistantPlaceholderPage(IDD_VARDO_EDIT_TCPIP_TARGETS_PAGE) {}

CVARDOEditTcpIpTargetsPropPage::~CVARDOEditTcpIpTargetsPropPage() = default;

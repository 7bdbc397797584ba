// "Hilfe zum TCP/IP": what a device name and the DNS servers may hold. Static text only;
// "Beenden" closes it.
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOTcpIpHelpDlg : public CVARDOBaseDlg {
public:
    explicit CVARDOTcpIpHelpDlg(CWnd* pParent = nullptr);
};

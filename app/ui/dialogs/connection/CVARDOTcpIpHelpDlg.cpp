#include "app/ui/dialogs/connection/CVARDOTcpIpHelpDlg.h"

#include "app/ui/Resource.h"

CVARDOTcpIpHelpDlg::CVARDOTcpIpHelpDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_TCPIP_HELP_DLG, pParent) {}


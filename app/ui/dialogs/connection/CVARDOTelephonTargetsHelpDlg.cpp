#include "app/ui/dialogs/connection/CVARDOTelephonTargetsHelpDlg.h"

#include "app/ui/Resource.h"

CVARDOTelephonTargetsHelpDlg::CVARDOTelephonTargetsHelpDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_TELEPHONE_TARGETS_HELP_DLG, pParent) {}


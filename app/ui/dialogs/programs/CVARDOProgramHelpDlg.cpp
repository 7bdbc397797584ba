#include "app/ui/dialogs/programs/CVARDOProgramHelpDlg.h"

#include "app/ui/Resource.h"

CVARDOProgramHelpDlg::CVARDOProgramHelpDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_PROGRAM_HELP_DLG, pParent) {}


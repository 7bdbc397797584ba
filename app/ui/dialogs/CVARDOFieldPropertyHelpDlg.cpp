#include "app/ui/dialogs/CVARDOFieldPropertyHelpDlg.h"

CVARDOFieldPropertyHelpDlg::CVARDOFieldPropertyHelpDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

#include "app/ui/dialogs/buses/CVARDOFieldPropertyHelpDlg.h"

CVARDOFieldPropertyHelpDlg::CVARDOFieldPropertyHelpDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

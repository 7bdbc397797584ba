#include "app/ui/dialogs/programs/CVARDOProgramListDlg.h"

#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOProgramListDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_PROGRAM_LIST_ADD, OnAdd)
END_MESSAGE_MAP()

CVARDOProgramListDlg::CVARDOProgramListDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_PROGRAM_LIST_DLG, pParent) {}

void CVARDOProgramListDlg::OnAdd() {
    EndDialog(kAdd);
}

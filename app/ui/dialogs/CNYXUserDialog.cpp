#include "app/ui/dialogs/CNYXUserDialog.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CNYXUserDialog::CNYXUserDialog(CWnd* pParent) : CVARDOBaseDlg(IDD_NYX_USER_DIALOG, pParent) {}

CNYXUserDialog::~CNYXUserDialog() = default;

void CNYXUserDialog::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_USER_NAME, m_strUserName);
}

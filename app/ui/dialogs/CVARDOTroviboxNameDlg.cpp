#include "app/ui/dialogs/CVARDOTroviboxNameDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CVARDOTroviboxNameDlg::CVARDOTroviboxNameDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_TROVIBOX_NAME_DLG, pParent) {}

CVARDOTroviboxNameDlg::~CVARDOTroviboxNameDlg() = default;

void CVARDOTroviboxNameDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_TROVIBOX_NAME, m_strName);
}

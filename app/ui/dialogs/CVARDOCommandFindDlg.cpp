#include "app/ui/dialogs/CVARDOCommandFindDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CVARDOCommandFindDlg::CVARDOCommandFindDlg() : CVARDOBaseDlg(IDD_VARDO_COMMAND_FIND_DLG, nullptr) {}

CVARDOCommandFindDlg::~CVARDOCommandFindDlg() = default;

void CVARDOCommandFindDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_FIND_TEXT, m_strName);
}

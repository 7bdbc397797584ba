#include "app/ui/dialogs/CVARDONetworksDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CVARDONetworksDlg::CVARDONetworksDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_NETWORKS_DLG, pParent) {}

CVARDONetworksDlg::~CVARDONetworksDlg() = default;

void CVARDONetworksDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_NETWORKS_NAME, m_strName);
}

#include "app/ui/dialogs/CNYXMBusSearchOptsDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CNYXMBusSearchOptsDlg::CNYXMBusSearchOptsDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_NYX_MBUS_SEARCH_OPTIONS_DLG, pParent) {}

CNYXMBusSearchOptsDlg::~CNYXMBusSearchOptsDlg() = default;

void CNYXMBusSearchOptsDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_MBUS_SEARCH_RETRIES, m_nRetries);
    DDV_MinMaxInt(pDX, m_nRetries, kMinRetries, kMaxRetries);
    DDX_Text(pDX, IDC_NYX_MBUS_SEARCH_WAIT_TIME, m_nWaitTime);
    DDV_MinMaxInt(pDX, m_nWaitTime, kMinWaitTime, kMaxWaitTime);
}

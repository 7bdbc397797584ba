#include "app/ui/dialogs/connection/CNYXMBusSearchOptsDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CNYXMBusSearchOptsDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_NYX_MBUS_SEARCH_FAST, OnButtonFast)
ON_BN_CLICKED(IDC_NYX_MBUS_SEARCH_NORMAL, OnButtonNormal)
ON_BN_CLICKED(IDC_NYX_MBUS_SEARCH_THOROUGH, OnButtonThorough)
END_MESSAGE_MAP()

CNYXMBusSearchOptsDlg::CNYXMBusSearchOptsDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_NYX_MBUS_SEARCH_OPTIONS_DLG, pParent) {}

void CNYXMBusSearchOptsDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NYX_MBUS_SEARCH_RETRIES, m_nRetries);
    DDV_MinMaxInt(pDX, m_nRetries, kMinRetries, kMaxRetries);
    DDX_Text(pDX, IDC_NYX_MBUS_SEARCH_WAIT_TIME, m_nWaitTime);
    DDV_MinMaxInt(pDX, m_nWaitTime, kMinWaitTime, kMaxWaitTime);
}

void CNYXMBusSearchOptsDlg::TakePreset(int retries, int waitTime) {
    m_nRetries = retries;
    m_nWaitTime = waitTime;
    UpdateData(FALSE);
}

void CNYXMBusSearchOptsDlg::OnButtonFast() {
    TakePreset(1, 600);
}

void CNYXMBusSearchOptsDlg::OnButtonNormal() {
    TakePreset(3, 1200);
}

void CNYXMBusSearchOptsDlg::OnButtonThorough() {
    TakePreset(4, 1800);
}

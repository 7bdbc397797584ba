#include "app/ui/dialogs/connection/CVARDOMbusAutoScanDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOMbusAutoScanDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_MBUS_AUTO_SCAN_ON, OnRadioAutoScanOn)
ON_BN_CLICKED(IDC_VARDO_MBUS_AUTO_SCAN_OFF, OnRadioAutoScanOff)
END_MESSAGE_MAP()

CVARDOMbusAutoScanDlg::CVARDOMbusAutoScanDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_MBUS_AUTO_SCAN_DLG, pParent) {}

void CVARDOMbusAutoScanDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MBUS_AUTO_SCAN_ON, m_scanOn);
    DDX_Control(pDX, IDC_VARDO_MBUS_AUTO_SCAN_OFF, m_scanOff);
}

BOOL CVARDOMbusAutoScanDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOMbusAutoScanDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOMbusAutoScanDlg::OnInitDialog - Failed to initialise dialog");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOMbusAutoScanDlg::Initialize() {
    return vardo::Guarded("CVARDOMbusAutoScanDlg::Initialize", FALSE, [&]() -> BOOL {
        m_scanOn.SetCheck(m_nDailyScan != 0 ? BST_CHECKED : BST_UNCHECKED);
        m_scanOff.SetCheck(m_nDailyScan == 0 ? BST_CHECKED : BST_UNCHECKED);
        return TRUE;
    });
}

void CVARDOMbusAutoScanDlg::OnRadioAutoScanOn() {
    vardo::Guarded("CVARDOMbusAutoScanDlg::OnRadioAutoScanOn",
                   [&] { m_scanOff.SetCheck(m_scanOn.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); });
}

void CVARDOMbusAutoScanDlg::OnRadioAutoScanOff() {
    vardo::Guarded("CVARDOMbusAutoScanDlg::OnRadioAutoScanOff",
                   [&] { m_scanOn.SetCheck(m_scanOff.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); });
}

void CVARDOMbusAutoScanDlg::OnOK() {
    const BOOL taken = vardo::Guarded("CVARDOMbusAutoScanDlg::OnOK", FALSE, [&]() -> BOOL {
        m_nDailyScan = m_scanOn.GetCheck() == BST_CHECKED ? 1 : 0;
        return TRUE;
    });
    if (taken)
        CVARDOBaseDlg::OnOK();
}

#include "app/ui/dialogs/programs/CVARDOExportNetworkFormatDlg.h"

#include "afxwin/window/WinUserCodes.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOExportNetworkFormatDlg, CVARDOExportFormatBaseDlg)
ON_BN_CLICKED(IDC_VARDO_EXPORT_SELECTION, OnClickSelection)
ON_BN_CLICKED(IDC_VARDO_EXPORT_ALL, OnClickAll)
END_MESSAGE_MAP()

CVARDOExportNetworkFormatDlg::CVARDOExportNetworkFormatDlg(CWnd* pParent)
    : CVARDOExportFormatBaseDlg(IDD_VARDO_EXPORT_NETWORK_FORMAT_DLG, pParent) {}

BOOL CVARDOExportNetworkFormatDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOExportNetworkFormatDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOExportFormatBaseDlg::OnInitDialog();
        if (!InitFormat("CVARDOExportNetworkFormatDlg::OnInitDialog"))
            return FALSE;
        if (CWnd* selection = GetDlgItem(IDC_VARDO_EXPORT_SELECTION))
            selection->EnableWindow(m_bHasSelection ? TRUE : FALSE);
        ChooseRows(!m_bHasSelection);
        return TRUE;
    });
}

void CVARDOExportNetworkFormatDlg::ChooseRows(bool all) {
    CheckDlgButton(IDC_VARDO_EXPORT_SELECTION, all ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_VARDO_EXPORT_ALL, all ? BST_CHECKED : BST_UNCHECKED);
    m_bExportAll = all ? 1 : 0;
}

void CVARDOExportNetworkFormatDlg::OnClickSelection() {
    // Without selected rows the choice stays with all rows.
    ChooseRows(!m_bHasSelection);
}

void CVARDOExportNetworkFormatDlg::OnClickAll() {
    ChooseRows(true);
}

#include "app/ui/dialogs/programs/CVARDOExportFormatDlg.h"

#include "afxwin/window/WinUserCodes.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDOExportFormatDlg, CVARDOExportFormatBaseDlg)
ON_BN_CLICKED(IDC_VARDO_EXPORT_NAME, OnClickName)
ON_BN_CLICKED(IDC_VARDO_EXPORT_UNIT, OnClickUnit)
ON_BN_CLICKED(IDC_VARDO_EXPORT_ID, OnClickId)
END_MESSAGE_MAP()

CVARDOExportFormatDlg::CVARDOExportFormatDlg(CWnd* pParent)
    : CVARDOExportFormatBaseDlg(IDD_VARDO_EXPORT_FORMAT_DLG, pParent) {}

BOOL CVARDOExportFormatDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOExportFormatDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOExportFormatBaseDlg::OnInitDialog();
        if (!InitFormat("CVARDOExportFormatDlg::OnInitDialog"))
            return FALSE;
        m_bExportId = m_bExportName = m_bExportUnit = 1;
        for (int box : {IDC_VARDO_EXPORT_NAME, IDC_VARDO_EXPORT_UNIT, IDC_VARDO_EXPORT_ID})
            CheckDlgButton(box, BST_CHECKED);
        return TRUE;
    });
}

void CVARDOExportFormatDlg::FollowLine(int box, int& flag) {
    const UINT state = IsDlgButtonChecked(box);
    if (state == BST_CHECKED || state == BST_UNCHECKED)
        flag = state == BST_CHECKED ? 1 : 0;
}

void CVARDOExportFormatDlg::OnClickName() {
    FollowLine(IDC_VARDO_EXPORT_NAME, m_bExportName);
}

void CVARDOExportFormatDlg::OnClickUnit() {
    FollowLine(IDC_VARDO_EXPORT_UNIT, m_bExportUnit);
}

void CVARDOExportFormatDlg::OnClickId() {
    FollowLine(IDC_VARDO_EXPORT_ID, m_bExportId);
}

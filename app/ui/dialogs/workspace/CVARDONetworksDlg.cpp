/*
 * Edits one name and keeps the OK button in step with it. Every change of the text is copied into
 * m_strName, and EnableAccept derives the button's state from that member.
 */
#include "app/ui/dialogs/workspace/CVARDONetworksDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

BEGIN_MESSAGE_MAP(CVARDONetworksDlg, CVARDOBaseDlg)
ON_EN_CHANGE(IDC_VARDO_NETWORKS_NAME, OnChangeName)
END_MESSAGE_MAP()

CVARDONetworksDlg::CVARDONetworksDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_NETWORKS_DLG, pParent) {}

void CVARDONetworksDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_NETWORKS_NAME, m_strName);
}

BOOL CVARDONetworksDlg::OnInitDialog() {
    return vardo::Guarded("CVARDONetworksDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        // Runs after the base class, so that a name handed in enables the button and an empty one
        // disables it from the start.
        EnableAccept();
        return TRUE;
    });
}

void CVARDONetworksDlg::OnChangeName() {
    vardo::Guarded("CVARDONetworksDlg::OnChangeName", [&] {
        GetDlgItemText(IDC_VARDO_NETWORKS_NAME, m_strName);
        EnableAccept();
    });
}

// The test is for empty text alone: a single space counts as a name.
void CVARDONetworksDlg::EnableAccept() {
    if (CWnd* accept = GetDlgItem(IDOK))
        accept->EnableWindow(!m_strName.IsEmpty());
}

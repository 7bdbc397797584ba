#include "app/ui/dialogs/wireless/NYXWirelessAboutDlg.h"

#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"

NYXWirelessAboutDlg::NYXWirelessAboutDlg(CWnd* pParent) : CDialog(IDD_NYX_WIRELESS_ABOUT_DLG, pParent) {}

BOOL NYXWirelessAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_NYX_WIRELESS_ABOUT_TEXT, vardo::LoadText(IDS_NYX_WIRELESS_ABOUT));
    return TRUE;
}

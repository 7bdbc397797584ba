#include "app/ui/dialogs/buses/CVARDOMbusChannelExistDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/ui/Resource.h"

CVARDOMbusChannelExistDlg::CVARDOMbusChannelExistDlg(CWnd* pParent) : CVARDOBaseDlg(IDD, pParent) {}

void CVARDOMbusChannelExistDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_MBUS_EXIST_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_MBUS_EXIST_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_VARDO_MBUS_EXIST_TYPE, m_strType);
}

BEGIN_MESSAGE_MAP(CVARDOMbusChannelExistDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_MBUS_EXIST_UPDATE, OnRadioUpdate)
ON_BN_CLICKED(IDC_VARDO_MBUS_EXIST_SKIP, OnRadioSkip)
END_MESSAGE_MAP()

BOOL CVARDOMbusChannelExistDlg::OnInitDialog() {
    CVARDOBaseDlg::OnInitDialog();
    ShowUpdate(true);
    CheckDlgButton(IDC_VARDO_MBUS_EXIST_NO_QUESTION, BST_UNCHECKED);
    return TRUE;
}

void CVARDOMbusChannelExistDlg::ShowUpdate(bool update) {
    CheckDlgButton(IDC_VARDO_MBUS_EXIST_UPDATE, update ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VARDO_MBUS_EXIST_SKIP, update ? BST_UNCHECKED : BST_CHECKED);
}

void CVARDOMbusChannelExistDlg::OnRadioUpdate() {
    ShowUpdate(true);
}

void CVARDOMbusChannelExistDlg::OnRadioSkip() {
    ShowUpdate(false);
}

void CVARDOMbusChannelExistDlg::OnOK() {
    m_bUpdate = IsDlgButtonChecked(IDC_VARDO_MBUS_EXIST_UPDATE) == BST_CHECKED;
    m_bNoFurtherQuestion = IsDlgButtonChecked(IDC_VARDO_MBUS_EXIST_NO_QUESTION) == BST_CHECKED;
    CVARDOBaseDlg::OnOK();
}

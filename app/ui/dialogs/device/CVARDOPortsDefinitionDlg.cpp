#include "app/ui/dialogs/device/CVARDOPortsDefinitionDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/controls/CButton.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"

namespace {

constexpr int kInfoFontHeight = 16;
// The system's defaults for the font's output and clipping precision and its quality.
constexpr BYTE kDefaultPrecision = 0;
constexpr BYTE kDefaultFontQuality = 0;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOPortsDefinitionDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_PORT4_OUTPUT, OnCheckPort4)
ON_BN_CLICKED(IDC_VARDO_PORT5_OUTPUT, OnCheckPort5)
ON_BN_CLICKED(IDC_VARDO_PORT6_OUTPUT, OnCheckPort6)
ON_BN_CLICKED(IDC_VARDO_PORT7_OUTPUT, OnCheckPort7)
END_MESSAGE_MAP()

CVARDOPortsDefinitionDlg::CVARDOPortsDefinitionDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_PORTS_DEFINITION_DLG, pParent) {}

void CVARDOPortsDefinitionDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_VARDO_PORT4_OUTPUT, m_nPort4);
    DDX_Check(pDX, IDC_VARDO_PORT5_OUTPUT, m_nPort5);
    DDX_Check(pDX, IDC_VARDO_PORT6_OUTPUT, m_nPort6);
    DDX_Check(pDX, IDC_VARDO_PORT7_OUTPUT, m_nPort7);
}

BOOL CVARDOPortsDefinitionDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOPortsDefinitionDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CDialog::OnInitDialog();
        if (m_infoFont.CreateFont(kInfoFontHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  kDefaultPrecision, kDefaultPrecision, kDefaultFontQuality,
                                  DEFAULT_PITCH | FF_SWISS, "Arial"))
            if (CWnd* info = GetDlgItem(IDC_VARDO_PORTS_INFO_TEXT))
                info->SetFont(&m_infoFont);
        ShowIcon(IDC_VARDO_PORTS_INFO_ICON, IDI_VARDO_INFO_PAGE);
        return TRUE;
    });
}

void CVARDOPortsDefinitionDlg::TakeCheck(int id, int& flag) {
    if (CButton* box = dynamic_cast<CButton*>(GetDlgItem(id)))
        flag = box->GetCheck() == BST_CHECKED ? 1 : 0;
}

void CVARDOPortsDefinitionDlg::OnCheckPort4() {
    TakeCheck(IDC_VARDO_PORT4_OUTPUT, m_nPort4);
}

void CVARDOPortsDefinitionDlg::OnCheckPort5() {
    TakeCheck(IDC_VARDO_PORT5_OUTPUT, m_nPort5);
}

void CVARDOPortsDefinitionDlg::OnCheckPort6() {
    TakeCheck(IDC_VARDO_PORT6_OUTPUT, m_nPort6);
}

void CVARDOPortsDefinitionDlg::OnCheckPort7() {
    TakeCheck(IDC_VARDO_PORT7_OUTPUT, m_nPort7);
}

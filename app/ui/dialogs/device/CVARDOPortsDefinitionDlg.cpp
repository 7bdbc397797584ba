/*
 * Lets four check boxes edit four int flags through one table, kPortBoxes, which ties a box's
 * control ID to the member it stands for. The data exchange and the click handler both walk that
 * table, so a further port needs a table row, a member and an ID inside the message map's range.
 */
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

// The boxes in port order, each with the flag it shows and sets.
struct PortBox {
    UINT id;
    int CVARDOPortsDefinitionDlg::*flag;
};
constexpr PortBox kPortBoxes[] = {
    {IDC_VARDO_PORT4_OUTPUT, &CVARDOPortsDefinitionDlg::m_nPort4},
    {IDC_VARDO_PORT5_OUTPUT, &CVARDOPortsDefinitionDlg::m_nPort5},
    {IDC_VARDO_PORT6_OUTPUT, &CVARDOPortsDefinitionDlg::m_nPort6},
    {IDC_VARDO_PORT7_OUTPUT, &CVARDOPortsDefinitionDlg::m_nPort7},
};

} // namespace

// The range entry sends clicks to OnCheckPort for the IDs from PORT4 to PORT7 inclusive, so the
// four resource IDs must stay consecutive.
BEGIN_MESSAGE_MAP(CVARDOPortsDefinitionDlg, CVARDOBaseDlg)
ON_CONTROL_RANGE(BN_CLICKED, IDC_VARDO_PORT4_OUTPUT, IDC_VARDO_PORT7_OUTPUT, OnCheckPort)
END_MESSAGE_MAP()

CVARDOPortsDefinitionDlg::CVARDOPortsDefinitionDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_PORTS_DEFINITION_DLG, pParent) {}

void CVARDOPortsDefinitionDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    for (const PortBox& box : kPortBoxes)
        DDX_Check(pDX, box.id, this->*box.flag);
}

BOOL CVARDOPortsDefinitionDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOPortsDefinitionDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CDialog::OnInitDialog();
        // The font is set when it could be created and the text control exists; otherwise the text
        // keeps the dialog's font.
        if (m_infoFont.CreateFont(kInfoFontHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  kDefaultPrecision, kDefaultPrecision, kDefaultFontQuality,
                                  DEFAULT_PITCH | FF_SWISS, "Arial"))
            if (CWnd* info = GetDlgItem(IDC_VARDO_PORTS_INFO_TEXT))
                info->SetFont(&m_infoFont);
        ShowIcon(IDC_VARDO_PORTS_INFO_ICON, IDI_VARDO_INFO_PAGE);
        return TRUE;
    });
}

void CVARDOPortsDefinitionDlg::OnCheckPort(UINT id) {
    // The cast gives null for a control that is missing or is no button, and then no flag changes.
    auto* button = dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id)));
    for (const PortBox& box : kPortBoxes)
        if (box.id == id && button != nullptr)
            this->*box.flag = button->GetCheck() == BST_CHECKED ? 1 : 0;
}

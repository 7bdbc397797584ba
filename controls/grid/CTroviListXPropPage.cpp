/*
 * Carries the grid's settings between the page's check boxes and radio buttons, the page's members
 * and the control's properties of the given names. DoDataExchange does this in both directions;
 * the other handlers keep the line style buttons enabled only while horizontal or vertical grid
 * lines are ticked.
 */
#include "controls/grid/CTroviListXPropPage.h"

#include "afxwin/controls/CButton.h"
#include "controls/grid/Resource.h"

BEGIN_MESSAGE_MAP(CTroviListXPropPage, COlePropertyPage)
ON_BN_CLICKED(IDC_HGRID, OnGridLinesClicked)
ON_BN_CLICKED(IDC_VGRID, OnGridLinesClicked)
END_MESSAGE_MAP()

CTroviListXPropPage::CTroviListXPropPage() : COlePropertyPage(IDD_PROPPAGE_TROVILISTX, IDS_TROVILISTX_PPG_CAPTION) {}

// Each DDP call stands before its DDX call: on loading, the property must reach the member before
// the member reaches the button. On saving, DDP only queues the write, and DDP_PostProcessing
// carries it out at the end.
void CTroviListXPropPage::DoDataExchange(CDataExchange* pDX) {
    DDP_Check(pDX, IDC_EDITROW, m_bEditRow, "EditRow");
    DDX_Check(pDX, IDC_EDITROW, m_bEditRow);
    DDP_Check(pDX, IDC_HGRID, m_bHGrid, "HGrid");
    DDX_Check(pDX, IDC_HGRID, m_bHGrid);
    DDP_Check(pDX, IDC_VGRID, m_bVGrid, "VGrid");
    DDX_Check(pDX, IDC_VGRID, m_bVGrid);
    DDP_Radio(pDX, IDC_GRID_SOLID, m_nGSType, "GSType");
    DDX_Radio(pDX, IDC_GRID_SOLID, m_nGSType);
    DDP_Check(pDX, IDC_SHOWSELALWAYS, m_bShowSelAlways, "ShowSelAlways");
    DDX_Check(pDX, IDC_SHOWSELALWAYS, m_bShowSelAlways);
    DDP_Check(pDX, IDC_READONLY, m_bReadOnly, "ReadOnly");
    DDX_Check(pDX, IDC_READONLY, m_bReadOnly);
    DDP_Check(pDX, IDC_SINGLESELECT, m_bSingleSelect, "SingleSelect");
    DDX_Check(pDX, IDC_SINGLESELECT, m_bSingleSelect);
    DDP_Check(pDX, IDC_NOHEADER, m_bNoHeader, "NoHeader");
    DDX_Check(pDX, IDC_NOHEADER, m_bNoHeader);
    DDP_Check(pDX, IDC_ALLOWCOLUMNREMOVAL, m_bAllowColumnRemoval, "AllowColumnRemoval");
    DDX_Check(pDX, IDC_ALLOWCOLUMNREMOVAL, m_bAllowColumnRemoval);
    DDP_PostProcessing(pDX);
}

BOOL CTroviListXPropPage::OnInitDialog() {
    // The base class loads the members, so they can be tested only after this call.
    COlePropertyPage::OnInitDialog();
    if (!m_bHGrid && !m_bVGrid)
        EnableLineStyles(FALSE);
    return TRUE;
}

void CTroviListXPropPage::OnGridLinesClicked() {
    // Asks the buttons themselves, since a click does not update the members.
    const bool anyLines = SendDlgItemMessage(IDC_HGRID, BM_GETCHECK) == BST_CHECKED ||
                          SendDlgItemMessage(IDC_VGRID, BM_GETCHECK) == BST_CHECKED;
    EnableLineStyles(anyLines ? TRUE : FALSE);
}

void CTroviListXPropPage::EnableLineStyles(BOOL enable) {
    for (int id : {IDC_GRID_SOLID, IDC_GRID_DOTTED, IDC_GRID_DASHED})
        if (CWnd* button = GetDlgItem(id); button != nullptr)
            button->EnableWindow(enable);
}

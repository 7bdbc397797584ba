/*
 * Binds six check boxes to the control's stock of Boolean properties and greys five of them while
 * the first is unchecked. Showing the page and clicking the bar's box both end in EnableButtons,
 * which changes only the enabled state, never a check mark.
 */
#include "controls/grid/CTroviListXPropPage2.h"

#include "afxwin/controls/CButton.h"
#include "controls/grid/Resource.h"

BEGIN_MESSAGE_MAP(CTroviListXPropPage2, COlePropertyPage)
ON_WM_SHOWWINDOW()
ON_BN_CLICKED(IDC_BUTTONBAR, OnButtonBarClicked)
END_MESSAGE_MAP()

CTroviListXPropPage2::CTroviListXPropPage2()
    : COlePropertyPage(IDD_PROPPAGE_TROVILISTX2, IDS_TROVILISTX_PPG2_CAPTION) {}

void CTroviListXPropPage2::DoDataExchange(CDataExchange* pDX) {
    // Each DDP call must precede the DDX call for its member: on loading, the property has to
    // reach the member before the box is filled from it. On saving, DDP only queues the write,
    // which DDP_PostProcessing carries out last, once DDX has fetched the boxes.
    DDP_Check(pDX, IDC_BUTTONBAR, m_bButtonBar, "ButtonBar");
    DDX_Check(pDX, IDC_BUTTONBAR, m_bButtonBar);
    DDP_Check(pDX, IDC_BUTTON_NEW, m_bButtonNew, "ButtonNew");
    DDX_Check(pDX, IDC_BUTTON_NEW, m_bButtonNew);
    DDP_Check(pDX, IDC_BUTTON_COPY, m_bButtonCopy, "ButtonCopy");
    DDX_Check(pDX, IDC_BUTTON_COPY, m_bButtonCopy);
    DDP_Check(pDX, IDC_BUTTON_DELETE, m_bButtonDelete, "ButtonDelete");
    DDX_Check(pDX, IDC_BUTTON_DELETE, m_bButtonDelete);
    DDP_Check(pDX, IDC_BUTTON_UP, m_bButtonUp, "ButtonUp");
    DDX_Check(pDX, IDC_BUTTON_UP, m_bButtonUp);
    DDP_Check(pDX, IDC_BUTTON_DOWN, m_bButtonDown, "ButtonDown");
    DDX_Check(pDX, IDC_BUTTON_DOWN, m_bButtonDown);
    DDP_PostProcessing(pDX);
}

void CTroviListXPropPage2::OnShowWindow(BOOL bShow, UINT nStatus) {
    COlePropertyPage::OnShowWindow(bShow, nStatus);
    if (bShow)
        EnableButtons();
}

void CTroviListXPropPage2::OnButtonBarClicked() {
    EnableButtons();
}

void CTroviListXPropPage2::EnableButtons() {
    // Asks the box itself, since a click does not update m_bButtonBar until the next data
    // exchange.
    const BOOL bar = SendDlgItemMessage(IDC_BUTTONBAR, BM_GETCHECK) == BST_CHECKED ? TRUE : FALSE;
    for (int id : {IDC_BUTTON_NEW, IDC_BUTTON_COPY, IDC_BUTTON_DELETE, IDC_BUTTON_UP, IDC_BUTTON_DOWN})
        if (CWnd* button = GetDlgItem(id); button != nullptr)
            button->EnableWindow(bar);
}

/*
 * Shows a channel's five texts and lets its colour be picked on an owner-drawn button. Both
 * handlers share m_nColour: the click changes it and invalidates the button, and the repaint then
 * draws the new value.
 */
#include "app/ui/dialogs/workspace/CVARDOChannelGraphicDlg.h"

#include "afxwin/dialogs/CColorDialog.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOColourSwatch.h"

BEGIN_MESSAGE_MAP(CVARDOChannelGraphicDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_CHANNEL_COLOUR, OnButtonColour)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CVARDOChannelGraphicDlg::CVARDOChannelGraphicDlg(CWnd* pParent)
    : CVARDOBaseDlg(IDD_VARDO_CHANNEL_GRAPHIC_DLG, pParent) {}

// The colour has no exchange here; OnButtonColour writes it straight into m_nColour.
void CVARDOChannelGraphicDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_DEVICE, m_strDeviceName);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_MAC, m_strMacAddress);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_ID, m_strChannel);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_NAME, m_strChannelName);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_UNIT, m_strUnit);
}

void CVARDOChannelGraphicDlg::OnButtonColour() {
    vardo::Guarded("CVARDOChannelGraphicDlg::OnButtonColour", [&] {
        CColorDialog dialog(static_cast<COLORREF>(m_nColour), 0, this);
        if (dialog.DoModal() != IDOK)
            return;
        // A cancelled colour dialog has returned above, so m_nColour changes on its OK alone, even
        // if this dialog is cancelled later.
        m_nColour = static_cast<int>(dialog.GetColor());
        if (CWnd* swatch = GetDlgItem(IDC_VARDO_CHANNEL_COLOUR))
            swatch->Invalidate();
    });
}

// Other owner-drawn controls, and a missing draw structure, go on to the base class.
void CVARDOChannelGraphicDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (nIDCtl == IDC_VARDO_CHANNEL_COLOUR && lpDrawItemStruct != nullptr) {
        CVARDOColourSwatch::Draw(*lpDrawItemStruct, static_cast<COLORREF>(m_nColour));
        return;
    }
    CVARDOBaseDlg::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

/*
 * Edits a copy of the monitor's character format and saves it to the profile. The font button and
 * the colour button each change their part of m_cf and set m_bModified, and OK writes the profile
 * values if that flag is set. Cancelling leaves the profile as it was, though m_cf may have
 * changed.
 */
#include "app/ui/dialogs/workspace/CVARDOMonitorPropertyDlg.h"

#include "afxwin/dialogs/CColorDialog.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/dialogs/CFontDialog.h"
#include "afxwin/docview/CWinApp.h"
#include "app/core/Guard.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOColourSwatch.h"

BEGIN_MESSAGE_MAP(CVARDOMonitorPropertyDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_MONITOR_FONT, OnButtonMonitorFont)
ON_BN_CLICKED(IDC_VARDO_MONITOR_COLOUR, OnMonitorTextColor)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CVARDOMonitorPropertyDlg::CVARDOMonitorPropertyDlg(CHARFORMAT charFormat)
    : CVARDOBaseDlg(IDD_VARDO_MONITOR_PROPERTY_DLG, nullptr), m_cf(charFormat), m_strFace(charFormat.szFaceName) {}

void CVARDOMonitorPropertyDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_MONITOR_FACE, m_strFace);
}

void CVARDOMonitorPropertyDlg::OnButtonMonitorFont() {
    vardo::Guarded("CVARDOMonitorPropertyDlg::OnButtonMonitorFont", [&] {
        // Screen fonts, without the effects and the script: the colour has a button of its own.
        CFontDialog dialog(m_cf, CF_SCREENFONTS | CF_NOSCRIPTSEL, nullptr, this);
        if (dialog.DoModal() != IDOK)
            return;
        // The font dialog runs without effects, so the mask it hands back does not cover the
        // colour. The colour bit is saved before the call and put back after it; without that, a
        // colour chosen earlier would no longer count as set in m_cf.
        const DWORD colourMask = m_cf.dwMask & CFM_COLOR;
        dialog.GetCharFormat(m_cf);
        m_cf.dwMask |= colourMask;
        m_bModified = TRUE;
        m_strFace = m_cf.szFaceName;
        SetDlgItemText(IDC_VARDO_MONITOR_FACE, m_strFace);
    });
}

void CVARDOMonitorPropertyDlg::OnMonitorTextColor() {
    vardo::Guarded("CVARDOMonitorPropertyDlg::OnMonitorTextColor", [&] {
        CColorDialog dialog(m_cf.crTextColor, 0, this);
        if (dialog.DoModal() != IDOK)
            return;
        m_cf.crTextColor = dialog.GetColor();
        // The mask bit marks crTextColor as valid in the format.
        m_cf.dwMask |= CFM_COLOR;
        m_bModified = TRUE;
        if (CWnd* swatch = GetDlgItem(IDC_VARDO_MONITOR_COLOUR))
            swatch->Invalidate();
    });
}

void CVARDOMonitorPropertyDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // False, also after an exception, passes the drawing on to the base class.
    const bool drawn = vardo::Guarded("CVARDOMonitorPropertyDlg::OnDrawItem", false, [&] {
        if (nIDCtl != IDC_VARDO_MONITOR_COLOUR || lpDrawItemStruct == nullptr)
            return false;
        CVARDOColourSwatch::Draw(*lpDrawItemStruct, m_cf.crTextColor);
        return true;
    });
    if (!drawn)
        CVARDOBaseDlg::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CVARDOMonitorPropertyDlg::OnOK() {
    if (m_bModified) {
        CWinApp* app = AfxGetApp();
        if (app != nullptr) {
            app->WriteProfileString("Settings", "MonitorFont", m_cf.szFaceName);
            // CHARFORMAT heights are in twips, 20 to the point: a 10-point font is stored as 200.
            // The colour is stored as a plain COLORREF number, so pure red is 255.
            app->WriteProfileInt("Settings", "MonitorFontHeight", static_cast<int>(m_cf.yHeight));
            app->WriteProfileInt("Settings", "MonitorFontColor", static_cast<int>(m_cf.crTextColor));
            app->WriteProfileInt("Settings", "MonitorFontType", static_cast<int>(m_cf.dwEffects));
            app->WriteProfileInt("Settings", "MonitorFontFamily", m_cf.bPitchAndFamily);
        }
    }
    CVARDOBaseDlg::OnOK();
}

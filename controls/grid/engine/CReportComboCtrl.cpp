#include "controls/grid/engine/CReportComboCtrl.h"

#include "afxwin/window/MoreMessageCodes.h"
#include "controls/grid/engine/InPlaceEditor.h"

BEGIN_MESSAGE_MAP(CReportComboCtrl, CComboBox)
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CReportComboCtrl::CReportComboCtrl(int iItem, int iSubItem) : m_iItem(iItem), m_iSubItem(iSubItem) {}

// The layer's box has no list window to widen as it is coloured: the box keeps the least width
// and drops its list at least that wide.
void CReportComboCtrl::SetMinListWidth(int iWidth) {
    m_iMinListWidth = iWidth;
    if (m_hWnd != nullptr && iWidth > 0)
        SetDroppedWidth(static_cast<UINT>(iWidth));
}

void CReportComboCtrl::StartEdit(UINT nKey) {
    const DWORD kind = GetStyle() & 0x3u;
    if ((kind == CBS_DROPDOWN || kind == CBS_SIMPLE) && nKey != 1 && nKey != VK_RETURN)
        SetWindowText(CString(static_cast<char>(nKey))); // typed into the combo's edit
}

void CReportComboCtrl::EndWithKey(UINT nKey) {
    m_iKey = nKey;
    if (CWnd* engine = GetParent())
        engine->SetFocus();
}

BOOL CReportComboCtrl::PreTranslateMessage(MSG* pMsg) {
    if (grid::IsEndKey(*pMsg)) {
        EndWithKey(static_cast<UINT>(pMsg->wParam));
        return TRUE;
    }
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    return CComboBox::PreTranslateMessage(pMsg);
}

void CReportComboCtrl::OnKeyDown(UINT nChar, UINT, UINT) {
    if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE) {
        EndWithKey(nChar);
        return;
    }
    Default();
}

void CReportComboCtrl::OnKillFocus(CWnd* pNewWnd) {
    Default();
    if (pNewWnd == nullptr || !IsChild(pNewWnd)) // the combo's own edit keeps the edit going
        SendEndEdit();
}

UINT CReportComboCtrl::OnGetDlgCode() {
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

void CReportComboCtrl::SendEndEdit() {
    if (m_bEnded)
        return;
    m_bEnded = TRUE;
    CString text;
    GetWindowText(text);
    grid::SendEndEdit(*this, m_iItem, m_iSubItem, 0, m_iKey, text);
}

void CReportComboCtrl::PostNcDestroy() {
    delete this;
}

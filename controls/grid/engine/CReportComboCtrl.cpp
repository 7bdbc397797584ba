#include "controls/grid/engine/CReportComboCtrl.h"

#include "afxwin/window/MoreMessageCodes.h"
#include "controls/grid/engine/ReportCtrlDefs.h"

BEGIN_MESSAGE_MAP(CReportComboCtrl, CComboBox)
ON_WM_KEYDOWN()
ON_WM_GETDLGCODE()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CReportComboCtrl::CReportComboCtrl(int iItem, int iSubItem) : m_iItem(iItem), m_iSubItem(iSubItem) {}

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
    if (pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_TAB || pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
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
    NMRCEDIT edit;
    edit.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), RCN_ENDEDIT};
    edit.iItem = m_iItem;
    edit.iSubItem = m_iSubItem;
    edit.hWndEditor = m_hWnd;
    edit.nKey = m_iKey;
    edit.lpszText = text;
    if (CWnd* engine = GetParent())
        engine->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&edit));
    if (::IsWindow(m_hWnd))
        PostMessage(WM_CLOSE);
}

void CReportComboCtrl::PostNcDestroy() {
    delete this;
}

#include "controls/grid/engine/CReportEditCtrl.h"

#include "afxwin/window/MoreMessageCodes.h"
#include "controls/grid/engine/InPlaceEditor.h"

BEGIN_MESSAGE_MAP(CReportEditCtrl, CTroviEdit)
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CReportEditCtrl::CReportEditCtrl(int iItem, int iSubItem, UINT nOption)
    : m_iItem(iItem), m_iSubItem(iSubItem), m_nOption(nOption) {}

BOOL CReportEditCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= ES_AUTOHSCROLL | ES_WANTRETURN;
    return CTroviEdit::PreCreateWindow(cs);
}

void CReportEditCtrl::StartEdit(UINT nKey) {
    CString text;
    GetWindowText(text);
    switch (nKey) {
    case 1:
    case VK_RETURN:
        SetSel(0, -1);
        break;
    case VK_BACK:
        SetSel(text.GetLength(), text.GetLength());
        TypeCharacter(VK_BACK);
        break;
    default:
        // Tab and Space select the text and type nothing; every other character replaces it
        // (callers pass typed characters, so 33 to 40 are "!" to "(", not cursor keys).
        SetSel(0, -1);
        if (nKey != VK_TAB && nKey != VK_SPACE)
            TypeCharacter(nKey);
        break;
    }
}

void CReportEditCtrl::EndWithKey(UINT nKey) {
    m_iKey = nKey;
    if (CWnd* engine = GetParent())
        engine->SetFocus();
}

BOOL CReportEditCtrl::PreTranslateMessage(MSG* pMsg) {
    if (grid::IsEndKey(*pMsg)) {
        EndWithKey(static_cast<UINT>(pMsg->wParam));
        return TRUE;
    }
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    return CTroviEdit::PreTranslateMessage(pMsg);
}

void CReportEditCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    switch (nChar) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_UP:
    case VK_DOWN:
        EndWithKey(nChar);
        return;
    default:
        CTroviEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
}

void CReportEditCtrl::OnKillFocus(CWnd*) {
    Default();
    SendEndEdit();
}

UINT CReportEditCtrl::OnGetDlgCode() {
    return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}

void CReportEditCtrl::SendEndEdit() {
    if (m_bEnded)
        return;
    m_bEnded = TRUE;
    CString text;
    ResolveFormula(&text);
    grid::SendEndEdit(*this, m_iItem, m_iSubItem, m_nOption, m_iKey, text);
}

void CReportEditCtrl::PostNcDestroy() {
    delete this;
}

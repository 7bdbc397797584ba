// The edit protocol between the engine, its editors and its parent: begin (the parent may take it
// over or refuse), commit, cancel, and the keys that end an edit.
#include "controls/grid/engine/CReportCtrl.h"
#include "controls/grid/engine/CReportEditCtrl.h"

#include <algorithm>

BOOL CReportCtrl::BeginEdit(int iRow, int iColumn, UINT nKey) {
    if (iRow == -2 || iColumn < 0 || (iRow == -1 && !(m_dwStyle & RCS_TEMPLATEROW)))
        return FALSE;
    m_iEditItem = GetItemFromRow(iRow);
    m_iEditSubItem = GetSubItemAtColumn(iColumn);
    if (m_iEditItem < -1 || m_iEditSubItem < 0)
        return FALSE;
    char text[kReportTextBuffer]{};
    RCITEM item = TextRecord(m_iEditItem, m_iEditSubItem, text, kReportTextBuffer, RCIF_TEXT | RCIF_STATE);
    if (!GetItem(&item) || (item.nState & RCIS_READONLY))
        return FALSE;
    NMRCEDIT edit;
    edit.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), RCN_BEGINEDIT};
    edit.iItem = m_iEditItem;
    edit.iSubItem = m_iEditSubItem;
    CRect cell;
    if (!GetItemRect(m_iEditItem, m_iEditSubItem, cell))
        return FALSE;
    edit.rcItem = cell;
    edit.nKey = nKey;
    edit.lpszText = (item.nMask & RCIF_TEXT) ? text : nullptr;
    edit.lParam = item.lParam;
    if (GetParent() != nullptr && Notify(&edit) != 0) {
        if (edit.hWndEditor == nullptr)
            return FALSE;
        m_hEditWnd = edit.hWndEditor;
    } else {
        CRect textRect;
        if (!(item.nMask & RCIF_TEXT) || !GetItemRect(m_iEditItem, m_iEditSubItem, textRect, RCIR_TEXT))
            return FALSE;
        auto* editor = new CReportEditCtrl(m_iEditItem, m_iEditSubItem);
        if (!editor->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_WANTRETURN, textRect, this, 0)) {
            delete editor;
            return FALSE;
        }
        editor->SetFont((item.nState & RCIS_BOLD) ? &m_fontBold : &m_fontNormal);
        editor->SetWindowText(text);
        editor->StartEdit(nKey);
        m_hEditWnd = editor->m_hWnd;
    }
    ::SetFocus(m_hEditWnd);
    return TRUE;
}

BOOL CReportCtrl::OnEditEnd(LPNMRCEDIT lpnmrce, LRESULT* pResult) {
    *pResult = 0;
    if (lpnmrce->hWndEditor == nullptr || lpnmrce->hWndEditor != m_hEditWnd)
        return TRUE; // an editor the engine no longer waits for
    NMRCEDIT edit;
    edit.hdr = NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), RCN_ENDEDIT};
    edit.iItem = m_iEditItem;
    edit.iSubItem = m_iEditSubItem;
    edit.hWndEditor = lpnmrce->hWndEditor;
    edit.nKey = lpnmrce->nKey;
    edit.lpszText = lpnmrce->lpszText;
    if (GetParent() != nullptr && Notify(&edit) != 0)
        EndEdit(FALSE, &edit);
    else
        EndEdit(edit.nKey != VK_ESCAPE, &edit);
    return TRUE;
}

void CReportCtrl::EndEdit(BOOL bCommit, LPNMRCEDIT lpnmrce) {
    if (m_hEditWnd == nullptr)
        return;
    const HWND editor = m_hEditWnd;
    m_hEditWnd = nullptr; // ending once, even when the editor's focus loss comes back here
    if (!(m_dwStyle & RCS_VIRTUAL) && bCommit) {
        if (lpnmrce != nullptr) {
            SetItemText(m_iEditItem, m_iEditSubItem, lpnmrce->lpszText != nullptr ? lpnmrce->lpszText : "");
        } else if (::IsWindow(editor)) {
            char text[kReportTextBuffer]{};
            CWnd::FromHandle(editor)->GetWindowText(text, 255);
            SetItemText(m_iEditItem, m_iEditSubItem, text);
        }
    }
    if (::IsWindow(editor))
        ::PostMessage(editor, WM_CLOSE, 0, 0);
    if (::GetFocus() != m_hWnd)
        m_bFocus = FALSE;
    RedrawRows(m_iFocusRow);
}

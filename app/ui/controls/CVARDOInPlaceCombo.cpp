/*
 * Runs a combo box over a list cell until it loses the focus. ShowComboCtrl stores the cell, the
 * entries and the text to fall back on, then creates or moves the window. Return, Escape and the
 * closing of the drop-down just move the focus to the parent; the resulting OnKillFocus is the one
 * place that reports the text and closes the window.
 */
#include "app/ui/controls/CVARDOInPlaceCombo.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOInPlaceEdit.h"

namespace {

constexpr UINT kReturn = 13;
constexpr UINT kEscape = 27;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOInPlaceCombo, CComboBox)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
ON_WM_CHAR()
ON_CONTROL_REFLECT(CBN_CLOSEUP, OnCloseup)
END_MESSAGE_MAP()

BOOL CVARDOInPlaceCombo::ShowComboCtrl(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int row, int column,
                                       const CStringList& entries, const CString& text, int selection) {
    return vardo::Guarded("CVARDOInPlaceCombo::ShowComboCtrl", FALSE, [&]() -> BOOL {
        m_row = row;
        m_column = column;
        m_cancelled = FALSE;
        // Copied before Create, because OnCreate runs inside it and fills the box from m_entries.
        m_entries.RemoveAll();
        m_entries.AddTail(&entries);
        m_startText = text;
        // The text to restore is the chosen entry; with selection -1 or an index past the end it
        // stays the given text.
        if (POSITION chosen = selection != -1 ? entries.FindIndex(selection) : nullptr)
            m_startText = entries.GetAt(chosen);
        BOOL result = TRUE;
        if (!::IsWindow(m_hWnd)) {
            result = CComboBox::Create(dwStyle, rect, pParentWnd, nID);
        } else {
            MoveWindow(&rect);
            FillEntries();
        }
        // Comes after filling, since ResetContent drops the selection. The index refers to the
        // order of entries, so it fits only a box that does not sort them.
        SetCurSel(selection);
        return result;
    });
}

int CVARDOInPlaceCombo::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOInPlaceCombo::OnCreate", -1, [&]() -> int {
        if (CComboBox::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (CWnd* parent = GetParent())
            SetFont(parent->GetFont());
        SetFocus();
        FillEntries();
        return 0;
    });
}

void CVARDOInPlaceCombo::FillEntries() {
    ResetContent();
    POSITION position = m_entries.GetHeadPosition();
    while (position != nullptr)
        AddString(m_entries.GetNext(position));
}

BOOL CVARDOInPlaceCombo::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        // The combo box itself gets the character, so that its OnChar ends the edit.
        SendMessage(WM_CHAR, pMsg->wParam == VK_RETURN ? kReturn : kEscape, pMsg->lParam);
        return TRUE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

void CVARDOInPlaceCombo::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    vardo::Guarded("CVARDOInPlaceCombo::OnChar", [&] {
        if (nChar != kEscape && nChar != kReturn) {
            CComboBox::OnChar(nChar, nRepCnt, nFlags);
            return;
        }
        // Set before the focus moves: SetFocus delivers WM_KILLFOCUS before it returns, and
        // OnKillFocus reads the flag.
        if (nChar == kEscape)
            m_cancelled = TRUE;
        if (CWnd* parent = GetParent())
            parent->SetFocus();
    });
}

void CVARDOInPlaceCombo::OnCloseup() {
    vardo::Guarded("CVARDOInPlaceCombo::OnCloseup", [&] {
        if (CWnd* parent = GetParent())
            parent->SetFocus();
    });
}

void CVARDOInPlaceCombo::OnKillFocus(CWnd* pNewWnd) {
    vardo::Guarded("CVARDOInPlaceCombo::OnKillFocus", [&] {
        CComboBox::OnKillFocus(pNewWnd);
        CString text;
        GetWindowText(text);
        CVARDOInPlaceEdit::SendEndOfEdit(this, m_row, m_column, m_cancelled ? m_startText : text);
        // Posted, so the window is still there until the current handling has ended.
        PostMessage(WM_CLOSE);
    });
}

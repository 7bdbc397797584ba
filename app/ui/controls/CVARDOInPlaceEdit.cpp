/*
 * Runs a typed edit box over a list cell and hands the result to the list. ShowEditCtrl stores the
 * cell, the input rules and the initial text, OnCreate shows that text, and OnChar and OnPaste
 * refuse input that breaks the rules. Return and Escape move the focus away; OnKillFocus then
 * picks the typed or the initial text, sends it and closes the window. SendEndOfEdit needs no edit
 * box, so the combo box and address editors call it too.
 */
#include "app/ui/controls/CVARDOInPlaceEdit.h"

#include "app/core/Guard.h"
#include "afxwin/controls/ListViewCodes.h"
#include "win/WinUser.h"
#include "zukcommon/Log.h"

#include <string>

namespace {

// Characters that never count against the limit: copy, backspace, paste, cut.
bool IsEditingKey(UINT nChar) {
    return nChar == 3 || nChar == 8 || nChar == 22 || nChar == 24;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOInPlaceEdit, CVARDOTroviEdit)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
ON_WM_CHAR()
ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

BOOL CVARDOInPlaceEdit::ShowEditCtrl(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int row, int column,
                                     const CString& allowed, const CString& text, int limit) {
    return vardo::Guarded("CVARDOInPlaceEdit::ShowEditCtrl", FALSE, [&]() -> BOOL {
        // Set before Create, which runs OnCreate and needs m_initialText; for a window already
        // open, only these values change.
        m_limit = limit;
        m_row = row;
        m_column = column;
        m_allowed = allowed;
        m_initialText = text;
        m_cancelled = FALSE;
        if (::IsWindow(m_hWnd))
            return TRUE;
        return CVARDOTroviEdit::Create(dwStyle, rect, pParentWnd, nID);
    });
}

int CVARDOInPlaceEdit::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOInPlaceEdit::OnCreate", -1, [&]() -> int {
        if (CVARDOTroviEdit::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (CWnd* parent = GetParent())
            SetFont(parent->GetFont());
        ShowWindow(SW_SHOW);
        SetWindowText(m_initialText);
        SetSel(0, -1);
        SetFocus();
        return 0;
    });
}

BOOL CVARDOInPlaceEdit::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)) {
        // The flag has to be set before SetFocus, which runs OnKillFocus before it returns.
        if (pMsg->wParam == VK_ESCAPE)
            m_cancelled = TRUE;
        if (CWnd* parent = GetParent())
            parent->SetFocus();
        return TRUE;
    }
    return CVARDOTroviEdit::PreTranslateMessage(pMsg);
}

void CVARDOInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // A limit of 0 or less means none. With limit 5 and 5 characters present, 5 + 1 > 5 refuses
    // the next one, while backspace still gets through.
    if (m_limit > 0 && !IsEditingKey(nChar) && GetWindowTextLength() + 1 > m_limit) {
        OnInvalidInput();
        return;
    }
    CVARDOTroviEdit::OnChar(nChar, nRepCnt, nFlags);
}

LRESULT CVARDOInPlaceEdit::OnPaste(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded("CVARDOInPlaceEdit::OnPaste", static_cast<LRESULT>(0), [&]() -> LRESULT {
        CString pasted;
        if (!ReadClipboardText(this, pasted))
            return 0;
        pasted.Trim();
        // The log lines leave the clipboard's text out: it may be a password.
        if (m_limit > 0 && pasted.GetLength() > m_limit) {
            zuk::LogFormat(zuk::CMonitor::Notice,
                           "CVARDOInPlaceEdit::OnPaste - Length of the string from clipboard is bigly from %i "
                           "characters. Please enter again.",
                           m_limit);
            OnInvalidInput();
            return 0;
        }
        // An empty m_allowed lets any clipboard text past this test. With "0123456789" the text
        // "12a" is refused at index 2.
        if (!m_allowed.IsEmpty() &&
            std::string(pasted.GetString()).find_first_not_of(m_allowed.GetString()) != std::string::npos) {
            zuk::LogLine(zuk::CMonitor::Notice, "CVARDOInPlaceEdit::OnPaste - The string from clipboard has a invalid "
                                                "characters. Please enter again.");
            OnInvalidInput();
            return 0;
        }
        return CVARDOTroviEdit::OnPaste(wParam, lParam);
    });
}

void CVARDOInPlaceEdit::OnKillFocus(CWnd* pNewWnd) {
    vardo::Guarded("CVARDOInPlaceEdit::OnKillFocus", [&] {
        CVARDOTroviEdit::OnKillFocus(pNewWnd);
        const CString text = m_cancelled ? m_initialText : GetText();
        SendEndOfEdit(this, m_row, m_column, text);
        // The list handles the notification before SendEndOfEdit returns and may have destroyed
        // the editor by then, hence the test.
        if (::IsWindow(m_hWnd))
            PostMessage(WM_CLOSE);
    });
}

void CVARDOInPlaceEdit::SendEndOfEdit(CWnd* editor, int row, int column, const CString& text) {
    CWnd* list = editor->GetParent();
    if (list == nullptr)
        return;
    // pszText is not const, so the list gets a copy it may write to. The copy lives until this
    // method returns, which is long enough as SendMessage waits; a receiver that wants to keep the
    // text must copy it.
    std::string reported(text.GetString());
    NMLVDISPINFO info{};
    info.hdr.hwndFrom = list->m_hWnd;
    // The id is the editor's, although hwndFrom and the WPARAM below name the list.
    info.hdr.idFrom = static_cast<UINT_PTR>(editor->GetDlgCtrlID());
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = reported.data();
    info.item.cchTextMax = static_cast<int>(reported.size());
    list->SendMessage(WM_NOTIFY, static_cast<WPARAM>(list->GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
}

/*
 * Edits a dotted address over a list cell with a single heap object. GetInstance creates the
 * object when needed, ShowEditCtrl stores the cell and opens the window, and OnKillFocus reports
 * the address through CVARDOInPlaceEdit::SendEndOfEdit. Unlike a plain loss of focus, Return and
 * Escape go through DeleteInstance, which gives up the object: it frees itself in PostNcDestroy
 * once its window is gone.
 */
#include "app/ui/controls/CVARDOInPlaceIPAddressEdit.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOInPlaceEdit.h"

namespace {

CVARDOInPlaceIPAddressEdit* g_ipAddressInstance = nullptr;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOInPlaceIPAddressEdit, CVARDOIPAddressCtrl)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

CVARDOInPlaceIPAddressEdit* CVARDOInPlaceIPAddressEdit::GetInstance() {
    if (g_ipAddressInstance == nullptr)
        g_ipAddressInstance = new CVARDOInPlaceIPAddressEdit;
    return g_ipAddressInstance;
}

void CVARDOInPlaceIPAddressEdit::DeleteInstance() {
    vardo::Guarded("CVARDOInPlaceIPAddressEdit::DeleteInstance", [&] {
        CVARDOInPlaceIPAddressEdit* released = g_ipAddressInstance;
        // Cleared first, so that a nested call finds nothing to release and GetInstance makes a
        // new object while the old one is still closing.
        g_ipAddressInstance = nullptr;
        if (released == nullptr)
            return;
        // Without a window PostNcDestroy will not run, so the object is deleted here.
        if (!::IsWindow(released->m_hWnd)) {
            delete released;
            return;
        }
        released->ShowWindow(SW_HIDE);
        // Makes OnKillFocus report the final text while the window and its fields still exist.
        released->SendMessage(WM_KILLFOCUS);
        // This may run inside the editor's own key handling: the window closes, and the
        // object frees itself, once that handling has ended.
        released->m_released = true;
        released->PostMessage(WM_CLOSE);
    });
}

void CVARDOInPlaceIPAddressEdit::PostNcDestroy() {
    CVARDOIPAddressCtrl::PostNcDestroy();
    // An object that was not given up stays for the next ShowEditCtrl. After the delete no member
    // may be touched, so this has to remain the last step.
    if (m_released)
        delete this;
}

BOOL CVARDOInPlaceIPAddressEdit::ShowEditCtrl(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int& row,
                                              int& column, const CString&, const CString& text) {
    return vardo::Guarded("CVARDOInPlaceIPAddressEdit::ShowEditCtrl", FALSE, [&]() -> BOOL {
        m_row = row;
        m_column = column;
        m_text = text;
        m_cancelled = FALSE;
        if (::IsWindow(m_hWnd))
            return TRUE;
        return CIPAddressCtrl::Create(dwStyle, rect, pParentWnd, nID);
    });
}

int CVARDOInPlaceIPAddressEdit::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOInPlaceIPAddressEdit::OnCreate", -1, [&]() -> int {
        if (CVARDOIPAddressCtrl::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (CWnd* parent = GetParent(); parent != nullptr && parent->GetFont() != nullptr)
            SetFont(parent->GetFont());
        // The -1 makes the window creation fail, so ShowEditCtrl returns FALSE. ParseAddress also
        // trims m_text.
        if (!ParseAddress(m_text))
            return -1; // a cell that holds no dotted address is not edited in place
        SetAddress(m_text);
        return 0;
    });
}

BOOL CVARDOInPlaceIPAddressEdit::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)) {
        // Must precede DeleteInstance, which sends WM_KILLFOCUS and so has OnKillFocus read the
        // flag.
        if (pMsg->wParam == VK_ESCAPE)
            m_cancelled = TRUE;
        CWnd* parent = GetParent();
        DeleteInstance();
        if (parent != nullptr)
            parent->SetFocus();
        return TRUE;
    }
    return CVARDOIPAddressCtrl::PreTranslateMessage(pMsg);
}

void CVARDOInPlaceIPAddressEdit::OnKillFocus(CWnd* pNewWnd) {
    vardo::Guarded("CVARDOInPlaceIPAddressEdit::OnKillFocus", [&] {
        CVARDOIPAddressCtrl::OnKillFocus(pNewWnd);
        CString address;
        GetAddress(address);
        // After a failed read the address is empty, ParseAddress refuses it and the list is told
        // nothing.
        if (ParseAddress(address))
            CVARDOInPlaceEdit::SendEndOfEdit(this, m_row, m_column, m_cancelled ? m_text : address);
    });
}

LRESULT CVARDOInPlaceIPAddressEdit::OnPaste(WPARAM, LPARAM) {
    return vardo::Guarded("CVARDOInPlaceIPAddressEdit::OnPaste", static_cast<LRESULT>(0), [&]() -> LRESULT {
        CString pasted;
        if (!CVARDOTroviEdit::ReadClipboardText(this, pasted) || !ParseAddress(pasted))
            return 0;
        m_text = pasted;
        SetAddress(m_text);
        return Default();
    });
}

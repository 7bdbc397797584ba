/*
 * Reads and sets the check state through button messages, and routes a reflected WM_DRAWITEM to
 * the virtual DrawItem.
 */
#include "afxwin/controls/CButton.h"

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const {
    return static_cast<int>(SendMessage(BM_GETCHECK));
}

UINT CButton::GetButtonStyle() const {
    // A style of 0x50010009 gives 0x09.
    return static_cast<UINT>(GetStyle()) & 0xFFu;
}

void CButton::SetCheck(int nCheck) {
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
}

// Draws nothing unless a derived class overrides it.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    // The base class is not asked, and pResult stays as it was.
    return TRUE;
}

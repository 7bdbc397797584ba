/*
 * Turns calls on a combo box into window messages for the system's ComboBox class; no copy of the
 * state is kept here, so the getter answers what the window holds.
 */
#include "afxwin/controls/CComboBox.h"

#include "afxwin/controls/FocusAndSelectCodes.h"

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("ComboBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CComboBox::LimitText(int nMaxChars) {
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars), 0));
}

int CComboBox::SetDroppedWidth(UINT nWidth) {
    return static_cast<int>(::SendMessage(m_hWnd, CB_SETDROPPEDWIDTH, nWidth, 0));
}

int CComboBox::GetDroppedWidth() const {
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETDROPPEDWIDTH, 0, 0));
}

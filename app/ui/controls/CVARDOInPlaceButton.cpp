/*
 * Shows a push button over a list cell and reports its release to the list. ShowEditCtrl stores
 * the cell and text, then creates the window, whose OnCreate takes font, caption and focus. Losing
 * the focus closes the window; a mouse release calls the list's OnItemRead.
 */
#include "app/ui/controls/CVARDOInPlaceButton.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"

BEGIN_MESSAGE_MAP(CVARDOInPlaceButton, CButton)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CVARDOInPlaceButton::ShowEditCtrl(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int row, int column,
                                       const CString& text) {
    return vardo::Guarded("CVARDOInPlaceButton::ShowEditCtrl", FALSE, [&]() -> BOOL {
        // Stored before Create, since OnCreate runs inside that call and reads m_text. If the
        // window is already open, nothing else happens.
        m_row = row;
        m_column = column;
        m_text = text;
        m_parentList = pParentWnd;
        if (::IsWindow(m_hWnd))
            return TRUE;
        return CButton::Create(text, dwStyle, rect, pParentWnd, nID);
    });
}

int CVARDOInPlaceButton::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOInPlaceButton::OnCreate", -1, [&]() -> int {
        if (CButton::OnCreate(lpCreateStruct) == -1)
            return -1;
        if (CWnd* parent = GetParent())
            SetFont(parent->GetFont());
        ShowWindow(SW_SHOW);
        SetWindowText(m_text);
        SetFocus();
        return 0;
    });
}

BOOL CVARDOInPlaceButton::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)) {
        // Moving the focus is enough to end the button: OnKillFocus then posts the close.
        if (CWnd* parent = GetParent())
            parent->SetFocus();
        return TRUE;
    }
    return CButton::PreTranslateMessage(pMsg);
}

void CVARDOInPlaceButton::OnKillFocus(CWnd* pNewWnd) {
    vardo::Guarded("CVARDOInPlaceButton::OnKillFocus", [&] {
        CButton::OnKillFocus(pNewWnd);
        PostMessage(WM_CLOSE);
    });
}

void CVARDOInPlaceButton::OnLButtonUp(UINT nFlags, CPoint point) {
    CButton::OnLButtonUp(nFlags, point);
    auto* list = dynamic_cast<CVARDOAssistantCtrl*>(m_parentList);
    if (list == nullptr)
        return;
    // OnItemRead gets the point in the list's client coordinates, so it goes by way of the screen.
    ClientToScreen(&point);
    list->ScreenToClient(&point);
    // The list removes every editor, this one only after its own handling has ended.
    list->OnItemRead(point);
}

/*
 * Draws the arrow button and turns a held mouse button into a series of click commands. Pressing
 * starts a timer, each tick sends the parent the same BN_CLICKED command a click would, and
 * releasing stops the timer before the standard button handling sends its own click.
 */
#include "app/ui/controls/CVARDOFolderButton.h"

#include "app/core/Guard.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CPen.h"

BEGIN_MESSAGE_MAP(CVARDOFolderButton, CButton)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_TIMER()
END_MESSAGE_MAP()

CVARDOFolderButton::CVARDOFolderButton() = default;

void CVARDOFolderButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    vardo::Guarded("CVARDOFolderButton::DrawItem", [&] {
        CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
        if (dc == nullptr)
            return;
        const BOOL pressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
        const BOOL disabled = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
        CRect rect(lpDrawItemStruct->rcItem);
        dc->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
        // Shifts face and arrow by one pixel, which makes the button look pushed in.
        if (pressed)
            rect.OffsetRect(1, 1);

        CPen edge(PS_SOLID, 1, disabled ? GetSysColor(COLOR_BTNSHADOW) : RGB(0, 0, 0));
        CPen* old = dc->SelectObject(&edge);
        dc->MoveTo(rect.left, rect.top);
        dc->LineTo(rect.right, rect.top);
        CRect frame(rect.left, rect.top + 1, rect.right, rect.bottom);
        const COLORREF light = pressed ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_BTNHIGHLIGHT);
        dc->Draw3dRect(&frame, light, GetSysColor(COLOR_BTNSHADOW));
        frame = CRect(frame.left + 1, frame.top + 1, frame.right - 2, frame.bottom - 2);
        dc->Draw3dRect(&frame, light, GetSysColor(COLOR_BTNSHADOW));

        // Five vertical strokes of 9, 7, 5, 3 and 1 pixels, each one lower, make the arrow head;
        // the outer buttons add a bar of 9 beyond its tip.
        CPen arrow(PS_SOLID, 1, disabled ? GetSysColor(COLOR_BTNSHADOW) : RGB(0, 0, 0));
        dc->SelectObject(&arrow);
        const int id = GetDlgCtrlID();
        const int top = rect.top + (rect.Height() - 9) / 2;
        const int offset = (rect.Width() - 5) / 2;
        const bool left = id == 1 || id == 2;
        const int step = left ? -1 : 1;
        // In a face 17 by 17 pixels at 0,0 the offset is 6: the next button's strokes run from x 6
        // to 10, the last button's from 5 to 9 with its bar at 10.
        int x = left ? (id == 1 ? rect.right - offset - 1 : rect.right - offset - 2)
                     : (id == 3 ? rect.left + offset : rect.left + offset - 1);
        for (int i = 0; i < 5; ++i, x += step) {
            dc->MoveTo(x, top + i);
            dc->LineTo(x, top + i + 9 - 2 * i);
        }
        if (id == 1 || id == 4) {
            dc->MoveTo(x, top);
            dc->LineTo(x, top + 9);
        }
        // Both pens are local, and a pen must not be selected when it is destroyed.
        dc->SelectObject(old);
    });
}

void CVARDOFolderButton::OnLButtonDown(UINT, CPoint) {
    Default();
    m_nRepeatCount = 0;
    m_nTimer = SetTimer(kRepeatTimer, kFirstRepeat, nullptr);
}

void CVARDOFolderButton::OnLButtonDblClk(UINT nFlags, CPoint point) {
    // Windows reports a quick second press as a double click; without this it would not start the
    // repeat.
    OnLButtonDown(nFlags, point);
}

void CVARDOFolderButton::OnLButtonUp(UINT, CPoint) {
    KillTimer(kRepeatTimer);
    m_nTimer = 0;
    Default();
}

void CVARDOFolderButton::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kRepeatTimer)
        return;
    // A command may disable the button while it is held; the repeat then ends here.
    if (!IsWindowEnabled()) {
        KillTimer(kRepeatTimer);
        m_nTimer = 0;
        return;
    }
    // Setting the same timer ID again replaces the 500 ms interval: a hold of one second ticks at
    // 500, 650, 800 and 950 ms.
    if (++m_nRepeatCount == 1)
        m_nTimer = SetTimer(kRepeatTimer, kNextRepeat, nullptr);
    CWnd* parent = GetParent();
    if (parent != nullptr)
        parent->SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(GetDlgCtrlID(), BN_CLICKED)),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

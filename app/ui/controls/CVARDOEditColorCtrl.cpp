/*
 * Keeps a text colour, a background colour and a matching brush, and hands them over each time the
 * edit box asks for its colours.
 */
#include "app/ui/controls/CVARDOEditColorCtrl.h"

#include "afxwin/window/CtlColorReflect.h"

BEGIN_MESSAGE_MAP(CVARDOEditColorCtrl, CEdit)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

void CVARDOEditColorCtrl::SetTextColor(COLORREF colour) {
    m_textColour = colour;
    Invalidate(TRUE);
}

void CVARDOEditColorCtrl::SetBkColor(COLORREF colour) {
    m_backColour = colour;
    // The brush object holds one handle, so the old one goes before a new one is created.
    if (m_backBrush.m_hObject != nullptr)
        m_backBrush.DeleteObject();
    m_backBrush.CreateSolidBrush(colour);
    Invalidate(TRUE);
}

// Without a brush yet the parent's colouring applies.
HBRUSH CVARDOEditColorCtrl::CtlColor(CDC* pDC, UINT) {
    pDC->SetTextColor(m_textColour);
    pDC->SetBkColor(m_backColour);
    return static_cast<HBRUSH>(m_backBrush.m_hObject);
}

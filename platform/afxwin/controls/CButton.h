// A "Button" window: push buttons, check boxes, radio buttons and group boxes by style.
#pragma once

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/CWnd.h"

class CButton : public CWnd {
public:
    BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const;
    void SetCheck(int nCheck);
    // The low byte of the style: the kind (BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_USERBUTTON,
    // BS_OWNERDRAW ... under BS_TYPEMASK) with the text placement, as BM_SETSTYLE leaves it.
    UINT GetButtonStyle() const;

    // An owner-drawn button (BS_OWNERDRAW) draws its face here when the parent reflects WM_DRAWITEM.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

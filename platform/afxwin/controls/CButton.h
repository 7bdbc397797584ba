// A "Button" window: push buttons, check boxes, radio buttons and group boxes by style.
#pragma once

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/CWnd.h"

class CButton : public CWnd {
public:
    BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const;
    void SetCheck(int nCheck);
};

// A "Static" window: a label or frame.
#pragma once

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/CWnd.h"

class CStatic : public CWnd {
public:
    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
};

#pragma once

#include "afxwin/gdi/CDC.h"

// Drawing outside WM_PAINT: into the window's backing image; the window shows it afterwards.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};

// The window's whole area is its client area here, so a window DC draws where a client DC does.
using CWindowDC = CClientDC;

#pragma once

#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CWindowDC.h"

// Drawing outside WM_PAINT: into the window's backing image; the window shows it afterwards.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};

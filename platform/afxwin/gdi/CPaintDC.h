#pragma once

#include "afxwin/gdi/CDC.h"

// Drawing inside WM_PAINT: clipped to the update region, erases the background first
// (WM_ERASEBKGND), as BeginPaint does.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

private:
    HWND m_hWnd;
};

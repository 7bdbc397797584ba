#pragma once

#include "afxwin/gdi/CDC.h"

// Drawing over the whole window, its non-client area included, with the origin at the window's
// top-left corner. It draws into the window's picture, which shows around the client area; what
// it draws over the client area stays hidden under the client area's own picture (the client
// area is a widget of its own), so it clips as if the client area were excluded. A window without
// a non-client area is all client area: there it draws where a client DC does.
class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

private:
    HWND m_hWnd;
};

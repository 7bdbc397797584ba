// The class library's class registration: a window class of the given class style, cursor,
// background brush and icon under a name made from them, so that the same four values give the
// same class again. Windows created by that name get those values.
#pragma once

#include "afxwin/window/CWnd.h"

// The class's name (valid as long as the process runs), or null when it cannot be registered.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                           HICON hIcon = nullptr);

// The class library's window-class registration: a class made from a style, a cursor, a
// background brush and an icon, named after them, so that the same four give the same class.
#pragma once

#include "afxwin/window/CWnd.h"

#define CS_BYTEALIGNCLIENT 0x1000u
#define CS_GLOBALCLASS 0x4000u

// The registered class's name; the first call with these values registers it. Empty when the
// class cannot be registered.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                           HICON hIcon = nullptr);

// The queued-message record and the keyboard message codes that both window-free code (key
// filters of edits) and the window layer read. The window layer adds the rest of the codes.
#pragma once

#include "win/WinDef.h"

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

#define WM_KEYDOWN 0x0100u
#define WM_KEYUP 0x0101u
#define WM_CHAR 0x0102u

// A window's non-client area: the record of WM_NCCALCSIZE and the non-client mouse messages
// beside those of WinUserCodes.h, with Win32's values.
#pragma once

#include "afxwin/window/MoreMessageCodes.h"
#include "win/WinDef.h"

struct WINDOWPOS;

// WM_NCCALCSIZE with wParam TRUE: rgrc[0] comes as the window's proposed rectangle in its parent's
// client coordinates and goes back as its client rectangle; rgrc[1] and rgrc[2] are the window's
// and client's rectangles before the change.
struct NCCALCSIZE_PARAMS {
    RECT rgrc[3];
    WINDOWPOS* lppos;
};

#define WM_NCRBUTTONUP 0x00A5u
#define WM_NCRBUTTONDBLCLK 0x00A6u
#define WM_NCMBUTTONUP 0x00A8u
#define WM_NCMBUTTONDBLCLK 0x00A9u

// An icon's pictures as bitmaps: its colour image and its mask (set where the icon is
// transparent), each a new bitmap the caller deletes.
#pragma once

#include "afxwin/window/WinHandles.h"

struct ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};
using PICONINFO = ICONINFO*;

// FALSE for a handle that is no icon.
BOOL GetIconInfo(HICON hIcon, PICONINFO piconinfo);

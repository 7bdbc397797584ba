// The Win32 geometry records that CPoint, CSize and CRect extend. Kept here because nothing in
// the win layer needs them yet; the window layer will use these same ones.
#pragma once

#include "win/WinTypes.h"

struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

using LPPOINT = POINT*;
using LPSIZE = SIZE*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

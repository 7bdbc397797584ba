// The window layer's handle types. Each is an opaque pointer type of its own, so that a menu
// handle cannot be passed where a font is expected; none points at anything the caller may read.
#pragma once

#include "afxwin/window/WinUserCodes.h"

#define AFXWIN_DECLARE_HANDLE(name)                                                                                    \
    struct name##__;                                                                                                   \
    using name = name##__*

AFXWIN_DECLARE_HANDLE(HMENU);
AFXWIN_DECLARE_HANDLE(HACCEL);
AFXWIN_DECLARE_HANDLE(HHOOK);
AFXWIN_DECLARE_HANDLE(HDWP);
AFXWIN_DECLARE_HANDLE(HDC);
AFXWIN_DECLARE_HANDLE(HGDIOBJ);
AFXWIN_DECLARE_HANDLE(HCURSOR);
using HICON = HCURSOR; // icons and cursors are one kind of image, as in Win32

// GDI objects share one handle table; the typed names keep the calls readable.
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HRGN = HGDIOBJ;
using HPALETTE = HGDIOBJ;

using COLORREF = DWORD;
#define RGB(r, g, b)                                                                                                   \
    (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) |                     \
                           (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(static_cast<WORD>(rgb) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using HOOKPROC = LRESULT (*)(int, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// Win32 codes beside WinUserCodes.h: the caption's close command, the size notifications of
// other windows, the right-to-left layout style, the static controls' remaining types, the
// settings-change message, and what a window's class holds (GetClassLongPtr).
#pragma once

#include "afxwin/window/CWnd.h"

#define WM_SETTINGCHANGE 0x001Au
// Help asked for (F1); lParam points at the help record.
#define WM_HELP 0x0053u
// The dialog's background brush: the dialog procedure answers the system's 3-D face brush.
#ifndef WM_CTLCOLORDLG
#define WM_CTLCOLORDLG 0x0136u
#endif

// WM_SYSCOMMAND's commands (the low four bits are the system's own). The default procedure
// answers SC_CLOSE with WM_CLOSE.
#define SC_CLOSE 0xF060u

// WM_SIZE of a top-level window when another one was restored or maximised.
#define SIZE_MAXSHOW 3u
#define SIZE_MAXHIDE 4u

#define WS_EX_LAYOUTRTL 0x00400000u

// SetWindowPos: the other name of SWP_NOOWNERZORDER.
#define SWP_NOREPOSITION SWP_NOOWNERZORDER

#define SS_BLACKRECT 0x0004u
#define SS_GRAYRECT 0x0005u
#define SS_WHITERECT 0x0006u
#define SS_GRAYFRAME 0x0008u
#define SS_WHITEFRAME 0x0009u
#define SS_USERITEM 0x000Au
#define SS_SIMPLE 0x000Bu
#define SS_OWNERDRAW 0x000Du
#define SS_ENHMETAFILE 0x000Fu
#define SS_ETCHEDHORZ 0x0010u
#define SS_ETCHEDVERT 0x0011u

// GetClassLongPtr indices.
#define GCW_ATOM (-32)
#define GCL_STYLE (-26)
#define GCLP_HBRBACKGROUND (-10)
#define GCLP_HCURSOR (-12)

// What the window's class holds: its atom (the dialog class "#32770" has 32770, other classes
// atoms from 0xC000 on), background brush, cursor or style; 0 for no window.
ULONG_PTR GetClassLongPtr(HWND hWnd, int index);

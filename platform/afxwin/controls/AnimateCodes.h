// The animation control's styles, messages and notifications, with Win32's values.
#pragma once

#include "afxwin/window/CWnd.h"

#define ACS_CENTER 0x0001u      // the frames centred in the window; else the window takes their size
#define ACS_TRANSPARENT 0x0002u // the parent's background shows around and through the frames
#define ACS_AUTOPLAY 0x0004u    // plays, repeating, as soon as a clip is opened
#define ACS_TIMER 0x0008u

#define ACM_OPENA (WM_USER + 100) // wParam: the module; lParam: the resource name or a file path
#define ACM_PLAY (WM_USER + 101)  // wParam: repeats (-1: without end); lParam: MAKELONG(from, to)
#define ACM_STOP (WM_USER + 102)
#define ACM_ISPLAYING (WM_USER + 104)
#define ACM_OPEN ACM_OPENA

// WM_COMMAND codes to the parent.
#define ACN_START 1u
#define ACN_STOP 2u

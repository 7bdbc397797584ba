// A list box's item geometry and scrolling messages, with Win32's values.
#pragma once

#include "afxwin/controls/ControlCodes.h"

#define LB_OKAY 0
#define LB_GETTOPINDEX 0x018Eu
#define LB_SETTOPINDEX 0x0197u
#define LB_GETITEMRECT 0x0198u   // wParam: the item; lParam: RECT* in client coordinates
#define LB_SETITEMHEIGHT 0x01A0u // wParam: the item (of a variable owner-drawn list); lParam: the height
#define LB_GETITEMHEIGHT 0x01A1u
#define LB_ITEMFROMPOINT 0x01A9u // lParam: the client point; LOWORD the nearest item, HIWORD 1 outside the client area

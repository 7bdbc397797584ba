// Win32 codes beside WinUserCodes.h: the focus notifications of buttons and combo boxes, a combo
// box's prefix selection, field limit, dropped rectangle, list width and field height, and the combo styles that change
// nothing here.
#pragma once

#define BN_SETFOCUS 6u
#define BN_KILLFOCUS 7u
#define CBN_SETFOCUS 3u
#define CBN_KILLFOCUS 4u
#define CB_LIMITTEXT 0x0141u
#define CB_SELECTSTRING 0x014Du
#define CB_GETDROPPEDCONTROLRECT 0x0152u
#define CB_SETITEMHEIGHT 0x0153u // wParam -1: the selection field's height
#define CB_GETITEMHEIGHT 0x0154u
#define CB_GETDROPPEDWIDTH 0x015Fu
#define CB_SETDROPPEDWIDTH 0x0160u // wParam: the list's least width; a narrower box drops a list this wide
#define CBS_OEMCONVERT 0x0080u
#define CBS_DISABLENOSCROLL 0x0800u

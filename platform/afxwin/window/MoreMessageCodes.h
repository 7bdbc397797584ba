// Window messages beside those of WinUserCodes.h, with Win32's values: the setting and mode
// changes a window hears and the double click on its non-client area.
#pragma once

#define WM_SETTINGCHANGE 0x001Au
#define WM_DEVMODECHANGE 0x001Bu
#define WM_FONTCHANGE 0x001Du
#define WM_TIMECHANGE 0x001Eu
#define WM_PALETTECHANGED 0x0311u
#define WM_CANCELMODE 0x001Fu
#define WM_NCLBUTTONDBLCLK 0x00A3u

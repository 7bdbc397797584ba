// The system's parameters a window asks for with SystemParametersInfo: the fonts of the
// non-client metrics and the wheel's lines. The fonts are the layer's mapping of the standard
// scheme's, the faces its font mapping turns into the installed fonts; the message font is the
// dialogs' font.
#pragma once

#include "afxwin/gdi/GdiTypes.h"

#define SPI_GETNONCLIENTMETRICS 0x0029u

struct NONCLIENTMETRICS {
    UINT cbSize;
    int iBorderWidth;
    int iScrollWidth;
    int iScrollHeight;
    int iCaptionWidth;
    int iCaptionHeight;
    LOGFONT lfCaptionFont;
    int iSmCaptionWidth;
    int iSmCaptionHeight;
    LOGFONT lfSmCaptionFont;
    int iMenuWidth;
    int iMenuHeight;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
};

// SPI_GETNONCLIENTMETRICS fills the NONCLIENTMETRICS at `pvParam`, whose cbSize (and `uiParam`)
// must be its size; SPI_GETWHEELSCROLLLINES gives the lines a wheel notch scrolls (3 until set) and
// SPI_SETWHEELSCROLLLINES sets them from `uiParam`, a process-wide setting. FALSE with
// ERROR_INVALID_PARAMETER for another action, a wrong size or no place for the answer.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni);

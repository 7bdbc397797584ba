// The metrics of a DC's font (GetTextMetrics), in logical units.
#pragma once

#include "afxwin/gdi/GdiTypes.h"

struct TEXTMETRIC {
    LONG tmHeight; // ascent plus descent
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading; // the room for accents inside tmHeight
    LONG tmExternalLeading; // the space the font asks for between lines
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
};
using LPTEXTMETRIC = TEXTMETRIC*;

// The metrics of the font selected into the DC; FALSE for a DC that is none.
BOOL GetTextMetrics(HDC hDC, LPTEXTMETRIC lpMetrics);

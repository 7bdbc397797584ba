// Logical palettes. The screen is true colour (GetDeviceCaps gives 32 bits and no RC_PALETTE),
// so selecting and realising a palette changes nothing; the calls exist for code that asks the
// device first and keeps its palette path for palette screens.
#pragma once

#include "afxwin/gdi/CGdiObject.h"

class CDC;

class CPalette : public CGdiObject {
    DECLARE_DYNAMIC(CPalette)
public:
    CPalette() = default;

    operator HPALETTE() const { return m_hObject; }
    static CPalette* FromHandle(HPALETTE hPalette) {
        return static_cast<CPalette*>(FromHandleOf(hPalette, RUNTIME_CLASS(CPalette)));
    }
};

// Win32's free functions: no palette was selected before (null), no entry is mapped (0).
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);

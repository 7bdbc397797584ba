// The grid's colour palette: the colours that the ColorType indexes of cells and columns name.
// The standard palette holds the 147 colour keywords in alphabetical order; the drawing palette
// the 255 numbered colours of CAD drawings (entry i is colour number i + 1).
#pragma once

#include "afx/CArray.h"
#include "afxwin/window/WinHandles.h"

class CZukPalette : public CArray<DWORD, DWORD> {
public:
    // The standard palette.
    CZukPalette();

    // Palette_STANDARD or Palette_ACAD replace the list; any other value is logged and leaves
    // it as it was (FALSE).
    BOOL LoadPalette(long palette);
};

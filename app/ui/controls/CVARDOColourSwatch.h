// The face of an owner-drawn colour button: the whole item filled with the colour, and on the
// focus part a focus rectangle 2 pixels inside the item.
#pragma once

#include "afxwin/window/OwnerDraw.h"
#include "win/WinTypes.h"

class CVARDOColourSwatch {
public:
    static void Draw(const DRAWITEMSTRUCT& item, COLORREF colour);
};

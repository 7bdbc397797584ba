// Dialog units from a font's real metrics: the horizontal base unit is the average width of
// the 52 Latin letters, the vertical one the font's height; a dialog unit is a quarter of the
// first and an eighth of the second, as Win32 computes them.
#pragma once

#include "afxwin/gdi/GdiTypes.h"

namespace afxwin {

SIZE DialogBaseUnits(HFONT font); // null: the default GUI font
void MapDialogRectForFont(HFONT font, LPRECT rect);
int MulDiv(int number, int numerator, int denominator);

} // namespace afxwin

// Dialog units from a font's real metrics: the horizontal base unit is the average width of
// the 52 Latin letters, the vertical one the font's cell height (ascent and descent) rounded up;
// a dialog unit is a quarter of the first and an eighth of the second, as Win32 computes them.
#pragma once

#include "afxwin/gdi/GdiTypes.h"
#include "win/WinBase.h"

class QFont;

namespace afxwin {

SIZE DialogBaseUnits(HFONT font); // null: the default GUI font
// The average character width a template's text is drawn at (a LOGFONT's lfWidth): the
// horizontal base unit where the face's letters are wider than it, else 0 (the face's own).
LONG TemplateTextWidth(HFONT natural);
// The mean advance of the 52 Latin letters, in pixels: what a font's average width means here.
double AverageLetterWidth(const QFont& font);
void MapDialogRectForFont(HFONT font, LPRECT rect);
// The platform's MulDiv, under the name the layer's callers use.
inline int MulDiv(int number, int numerator, int denominator) {
    return ::MulDiv(number, numerator, denominator);
}

} // namespace afxwin

// A font's measures as the system gives them: its cell (what GetTextMetrics, GetTextExtent and
// DrawText report) and dialog units. The horizontal base unit is the average width of the 52
// Latin letters, the vertical one the cell's height; a dialog unit is a quarter of the first and
// an eighth of the second, as Win32 computes them.
#pragma once

#include "afxwin/gdi/GdiTypes.h"
#include "win/WinBase.h"

class QFont;
class QPainter;
class QPointF;
class QString;

namespace afxwin {

// A line of text in pixels: the ascent above the baseline, the descent below it; the internal
// leading is the part of the cell above the character height, the external one the gap the
// face asks for between lines.
struct TextCell {
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int Height() const { return ascent + descent; }
};

TextCell CellOf(const QFont& font);
// The advance of `text` in `font`, in pixels.
int TextWidth(const QFont& font, const QString& text);
// Draws a line of `text` in the painter's font and pen from `baseline`, as QPainter::drawText.
void DrawTextLine(QPainter& painter, QPointF baseline, const QString& text);
// The largest character height, in pixels, at which `font`'s face has a cell no taller than
// `cellHeight`: what a LOGFONT's positive height asks for.
int CharacterHeightForCell(QFont font, int cellHeight);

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

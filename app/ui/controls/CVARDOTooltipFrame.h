// What the controls' tooltip pop-ups share: the pop-up window class in the tooltip colours, the box
// with its thin frame, the etched separator above a line that begins with a carriage return, the
// dithered drop shadow along the right and bottom edges, the window's size for its lines and its
// placement on the screen. The pop-ups keep their own text handling and painting of the lines.
#pragma once

#include "afx/CPoint.h"
#include "afx/CRect.h"
#include "afx/CString.h"
#include "afx/CStringList.h"

class CBrush;
class CDC;
class CWnd;

class CVARDOTooltipFrame {
public:
    // The shadow's width below and right of the box, and the room a separator takes above its line.
    enum { kShadow = 5, kSeparatorHeight = 5 };
    static constexpr char kSeparatorMark = '\r';

    // The pop-up class, registered once per process; null when it cannot be registered.
    static LPCSTR WindowClass();
    // The 8 × 8 dither of the shadow, made once per process.
    static CBrush* ShadowBrush();

    // Splits `text` at its line feeds into `lines`, an empty line becoming a blank so that it keeps
    // its height; returns the alignment: centred for one line, left for several.
    static UINT SplitLines(const CString& text, CStringList& lines);
    // Sizes `wnd` to `lineCount` lines of `lineHeight` and `textWidth`, the frame, the separators
    // `text` asks for and the shadow, leaving its position as it is.
    static void FitWindow(CWnd& wnd, const CString& text, int textWidth, int lineCount, int lineHeight, BOOL shadow);

    // Fills the box and draws its frame in the client area less the shadow's room; returns the box.
    static CRect DrawBox(CDC& dc, const CRect& client, BOOL shadow);
    // The top of the first line in the box.
    static int FirstLineTop(const CRect& box);
    // When `line` begins with the separator mark: draws the separator at `y` from `x` towards
    // `right`, strips the mark and returns the top of the line's text below it; else returns `y`.
    static int DrawSeparator(CDC& dc, CString& line, int x, int y, int right);
    static void DrawShadow(CDC& dc, const CRect& box);

    // Moves `wnd` to the screen point (x, y) shifted by `offset`; where it sticks out right or
    // below, moves it back onto the screen from (x, y), then shows it without activating it and
    // paints it. Returns the point last placed from, which the pop-ups compare the next call with.
    static CPoint ShowOnScreen(CWnd& wnd, int x, int y, int offset);
};

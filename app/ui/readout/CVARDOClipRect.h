// The rectangle the program sheet's grid lines are clipped to, in logical units with y growing
// upward: outcodes and line clipping in integer arithmetic, the moved ends rounded by MulDiv. A
// point on an edge counts as outside it.
#pragma once

#include "win/WinDef.h"

class CVARDOClipRect {
public:
    // Edge indices, in the order of the members.
    enum Edge { kRight = 0, kLeft = 1, kTop = 2, kBottom = 3 };

    CVARDOClipRect() = default;
    explicit CVARDOClipRect(const RECT& rect);

    int GetOutCode(const POINT& point) const;
    // Where the line through `first` and `second` meets the edge's line; `result` may be `second`.
    void IntersectEdge(POINT& result, const POINT& first, const POINT& second, int edge) const;
    // TRUE when part of the line lies inside; the points are then the ends of that part.
    BOOL ClipLine(POINT& first, POINT& second) const;

    int right = 0;
    int left = 0;
    int top = 0;
    int bottom = 0;
};

/*
 * Clips a line to a rectangle whose top is the larger y, moving its end points in place. ClipLine
 * takes outcodes from GetOutCode and visits each edge once, giving up when both ends lie beyond it
 * and calling IntersectEdge when one does. Points on an edge count as outside.
 */
#include "app/ui/readout/CVARDOClipRect.h"

#include "afxwin/gdi/DialogUnits.h"

namespace {

// Per edge index: the outcode bit, and whether the edge is one of x (else of y).
constexpr int kEdgeBits[] = {2, 1, 4, 8};
constexpr bool kEdgeOnX[] = {true, true, false, false};
// The order the edges are visited in: bottom, top, left, right.
constexpr int kClipOrder[] = {CVARDOClipRect::kBottom, CVARDOClipRect::kTop, CVARDOClipRect::kLeft,
                              CVARDOClipRect::kRight};

} // namespace

CVARDOClipRect::CVARDOClipRect(const RECT& rect)
    : right(rect.right), left(rect.left), top(rect.top), bottom(rect.bottom) {}

int CVARDOClipRect::GetOutCode(const POINT& point) const {
    int code = 0;
    if (point.x >= right)
        code |= 2;
    else if (point.x <= left)
        code |= 1;
    if (point.y >= top)
        code |= 4;
    else if (point.y <= bottom)
        code |= 8;
    return code;
}

// The ends must differ along the edge's axis, or `d` is zero; ClipLine ensures this by calling
// only when one end is beyond the edge. From (0,10) to (200,50) with right 100, t is 100 and d
// 200, giving (100,30).
void CVARDOClipRect::IntersectEdge(POINT& result, const POINT& first, const POINT& second, int edge) const {
    const int edges[] = {right, left, top, bottom};
    const bool onX = kEdgeOnX[edge];
    const int firstA = onX ? first.x : first.y;
    const int firstB = onX ? first.y : first.x;
    const int secondA = onX ? second.x : second.y;
    const int secondB = onX ? second.y : second.x;
    const int t = edges[edge] - firstA;
    const int d = secondA - firstA;
    const int a = firstA + afxwin::MulDiv(d, t, d);
    const int b = firstB + afxwin::MulDiv(secondB - firstB, t, d);
    result.x = onX ? a : b;
    result.y = onX ? b : a;
}

BOOL CVARDOClipRect::ClipLine(POINT& first, POINT& second) const {
    int firstCode = GetOutCode(first);
    int secondCode = GetOutCode(second);
    if (firstCode == 0 && secondCode == 0)
        return TRUE;
    for (const int edge : kClipOrder) {
        const int bit = kEdgeBits[edge];
        if ((firstCode & bit) != 0 && (secondCode & bit) != 0)
            return FALSE;
        if ((firstCode & bit) == 0 && (secondCode & bit) == 0)
            continue;
        if ((firstCode & bit) != 0)
            IntersectEdge(first, second, first, edge);
        else
            IntersectEdge(second, first, second, edge);
        // A moved end has a new position along the other axis, so later edges need fresh codes. It
        // still carries this edge's bit, which is harmless because the edge is not visited again.
        firstCode = GetOutCode(first);
        secondCode = GetOutCode(second);
    }
    return TRUE;
}

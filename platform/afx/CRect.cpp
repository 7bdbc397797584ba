/*
 * Puts the sides of a rectangle in order and computes the overlap and the bounding rectangle of
 * two others.
 */
#include "afx/CRect.h"

#include <algorithm>

void CRect::NormalizeRect() {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

BOOL CRect::IntersectRect(LPCRECT a, LPCRECT b) {
    // Both inputs are copied before anything is written, so a or b may be this rectangle itself; a
    // null pointer becomes an empty rectangle.
    const CRect first(a);
    const CRect second(b);
    const CRect overlap(std::max(first.left, second.left), std::max(first.top, second.top),
                        std::min(first.right, second.right), std::min(first.bottom, second.bottom));
    // Rectangles that only touch do not overlap: sides 0 to 10 and 10 to 20 give left 10 and right
    // 10, width 0.
    if (first.IsRectEmpty() || second.IsRectEmpty() || overlap.IsRectEmpty()) {
        SetRectEmpty();
        return FALSE;
    }
    *this = overlap;
    return TRUE;
}

BOOL CRect::UnionRect(LPCRECT a, LPCRECT b) {
    const CRect first(a);
    const CRect second(b);
    if (first.IsRectEmpty() || second.IsRectEmpty()) {
        // An empty rectangle still has coordinates, which would stretch the result if they took
        // part.
        const CRect& other = first.IsRectEmpty() ? second : first;
        if (other.IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        *this = other;
        return TRUE;
    }
    SetRect(std::min(first.left, second.left), std::min(first.top, second.top), std::max(first.right, second.right),
            std::max(first.bottom, second.bottom));
    return TRUE;
}

// A point; a size added to it moves it.
#pragma once

#include "afx/CSize.h"

// Adds constructors and operators to POINT but no fields, and converts from a POINT implicitly.
// Moving by a size gives a point, while the distance between two points is a size.
class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x, int y) : POINT{x, y} {}
    CPoint(POINT point) : POINT(point) {}

    void Offset(int dx, int dy) {
        x += dx;
        y += dy;
    }
    void Offset(SIZE size) { Offset(size.cx, size.cy); }

    bool operator==(const POINT& other) const { return x == other.x && y == other.y; }
    CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    // The result leads from other to this point: (5, 7) minus (2, 3) is (3, 4).
    CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
    CPoint operator-() const { return CPoint(-x, -y); }
    CPoint& operator+=(SIZE size) { return *this = *this + size; }
    CPoint& operator-=(SIZE size) { return *this = *this - size; }
};

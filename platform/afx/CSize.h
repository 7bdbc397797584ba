// A width and height.
#pragma once

#include "win/WinDef.h"

// Extends SIZE with arithmetic and comparison by component, without adding fields. Width and
// height may be negative, as differences and negation produce them.
class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int width, int height) : SIZE{width, height} {}
    // Implicit, so a plain SIZE can be used where a CSize is expected.
    CSize(SIZE size) : SIZE(size) {}

    bool operator==(const SIZE& other) const { return cx == other.cx && cy == other.cy; }
    CSize operator+(SIZE other) const { return CSize(cx + other.cx, cy + other.cy); }
    CSize operator-(SIZE other) const { return CSize(cx - other.cx, cy - other.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
    CSize& operator+=(SIZE other) { return *this = *this + other; }
    CSize& operator-=(SIZE other) { return *this = *this - other; }
};

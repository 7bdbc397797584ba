// A toolkit rectangle as a RECT: the toolkit's right and bottom are the last pixel inside, RECT's
// the first outside.
#pragma once

#include "afxwin/window/CWnd.h"

#include <QRect>

namespace afxwin {

inline RECT ToRect(const QRect& rect) {
    return RECT{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

} // namespace afxwin

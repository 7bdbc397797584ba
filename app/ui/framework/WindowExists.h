// Whether a window object may be talked to: the object is there and its window still exists
// (a control before its creation, or a window the user has closed, is not).
#pragma once

#include "afxwin/window/CWnd.h"

namespace vardo {

inline bool WindowExists(const CWnd* window) {
    return window != nullptr && ::IsWindow(window->m_hWnd);
}

} // namespace vardo

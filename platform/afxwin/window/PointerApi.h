// Which window lies under a screen point, and the double-click time: what a window that forwards
// the mouse to the windows below it needs.
#pragma once

#include "afxwin/window/WinHandles.h"

// The deepest visible, enabled-or-not window under the screen point, or null over no window of
// the program. A window's region counts: a point outside it lies on the window below.
HWND WindowFromPoint(POINT point);
// The longest time between two presses of a double click, in milliseconds.
UINT GetDoubleClickTime();

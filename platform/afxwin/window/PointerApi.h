// Which window lies under a screen point, and the double-click time: what a window that forwards
// the mouse to the windows below it needs.
#pragma once

#include "afxwin/window/WinHandles.h"

// The deepest shown window of the program under the screen point (disabled ones included), or
// null over none.
HWND WindowFromPoint(POINT point);
// The longest time between two presses of a double click, in milliseconds.
UINT GetDoubleClickTime();

// Registers one of the grid's own window classes once: the windows of that name get the default
// window procedure, the class style, the arrow cursor and the background brush (null: none).
#pragma once

#include "afxwin/window/CWnd.h"

namespace grid {

// FALSE when the name cannot be registered; the window of that class then cannot be created.
BOOL RegisterGridWindowClass(LPCSTR name, UINT style, HBRUSH background);

} // namespace grid

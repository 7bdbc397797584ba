// LoadImage for icons and cursors: a system cursor or icon (null instance) or a resource of the
// module. The size asked for is the size the image is shown at; a shared image is the one
// LoadCursor or LoadIcon hands out, which nobody destroys.
#pragma once

#include "afxwin/window/WinHandles.h"
#include "win/WinTypes.h"

#define IMAGE_BITMAP 0u
#define IMAGE_ICON 1u
#define IMAGE_CURSOR 2u

#define LR_DEFAULTCOLOR 0x0000u
#define LR_DEFAULTSIZE 0x0040u
#define LR_SHARED 0x8000u

// Null for a kind other than icon or cursor, or an image that is none.
HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);

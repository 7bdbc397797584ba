// The system clipboard with Win32's calls: open it, empty it, put text (CF_TEXT, cp1252 bytes
// ending in a zero byte, in a global memory block) or a bitmap (CF_BITMAP) on it, read them back.
// Data set is owned by the clipboard from then on; data read stays the clipboard's and is valid
// until the clipboard is emptied or read again. GUI thread only.
#pragma once

#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/gdi/GlobalMemory.h"

#define CF_TEXT 1u
#define CF_BITMAP 2u

// FALSE while the clipboard is open already.
BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
// Takes everything off the clipboard; the clipboard must be open.
BOOL EmptyClipboard();
// The handle on success, null when the clipboard is not open or the format or data is refused.
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
HANDLE GetClipboardData(UINT uFormat);
// Asks without opening the clipboard.
BOOL IsClipboardFormatAvailable(UINT format);

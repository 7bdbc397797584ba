// Movable global memory blocks, the currency of the clipboard (and of OLE data transfer): a
// handle stands for a block of bytes, locked to be read or written. Handles are never reused,
// so a freed block's handle finds nothing.
#pragma once

#include "win/WinTypes.h"

using HGLOBAL = HANDLE;

#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GMEM_SHARE 0x2000u
#define GMEM_DDESHARE GMEM_SHARE
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

// A block of `dwBytes` bytes (zeroed with GMEM_ZEROINIT); null when it cannot be had.
HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
// The block's bytes, stable until the matching GlobalUnlock; null for an unknown handle.
LPVOID GlobalLock(HGLOBAL hMem);
// TRUE while the block stays locked by an earlier GlobalLock.
BOOL GlobalUnlock(HGLOBAL hMem);
SIZE_T GlobalSize(HGLOBAL hMem);
// Null when the block was freed; the handle itself when it was not known.
HGLOBAL GlobalFree(HGLOBAL hMem);

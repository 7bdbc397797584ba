// Global memory blocks, the form in which OLE data transfer hands data over: a handle to a
// block that the holder locks to reach its bytes. Handles are the layer's numbers, so a freed
// handle finds nothing.
#pragma once

#include "win/WinTypes.h"

#include <cstddef>

using HGLOBAL = HANDLE;

#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

// A block of `bytes` (zeroed with GMEM_ZEROINIT); null when it cannot be had.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's first byte, or null for a handle that holds none.
LPVOID GlobalLock(HGLOBAL memory);
// FALSE: blocks keep no lock count, so the block is unlocked after every call.
BOOL GlobalUnlock(HGLOBAL memory);
std::size_t GlobalSize(HGLOBAL memory);
// Null when freed, else the handle.
HGLOBAL GlobalFree(HGLOBAL memory);

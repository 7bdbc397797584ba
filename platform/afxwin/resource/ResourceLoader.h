// Loading a module's compiled resources: accelerators, images as cursors, icons and bitmaps,
// version information. Dialog templates are built by DialogBuilder.
#pragma once

#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/window/WinHandles.h"

HACCEL LoadAccelerators(HINSTANCE instance, UINT id);
// A WM_KEYDOWN or WM_SYSKEYDOWN that matches an entry sends WM_COMMAND (code 1) to `hWnd`.
int TranslateAccelerator(HWND hWnd, HACCEL accelerators, const MSG* message);

namespace afxwin {

// The resource of `type` and `id` in the current resource module, then in `fallback`.
const void* FindResourceData(UINT id, LPCSTR type, HINSTANCE fallback = nullptr);

} // namespace afxwin

// Hooks: procedures that see keyboard and mouse input, sent messages, and window creation and
// destruction before the windows do. Keyboard and mouse hooks watch the whole application.
#pragma once

#include "afxwin/window/WinHandles.h"
#include "win/WinBase.h"

struct MOUSEHOOKSTRUCT {
    POINT pt;
    HWND hwnd;
    UINT wHitTestCode;
    ULONG_PTR dwExtraInfo;
};

struct CWPSTRUCT {
    LPARAM lParam;
    WPARAM wParam;
    UINT message;
    HWND hwnd;
};

// `module` and `threadId` are kept for the caller's sake: the hook watches the GUI thread.
HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

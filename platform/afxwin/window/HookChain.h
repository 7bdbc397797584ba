// The installed hooks, newest first, and the calls into them. Private to the layer.
#pragma once

#include "afxwin/window/Hooks.h"

namespace afxwin {

class HookChain {
public:
    static HHOOK Install(int kind, HOOKPROC proc);
    static BOOL Remove(HHOOK hook);
    static LRESULT CallNext(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

    // The first hook of a kind; nonzero: the hooks stopped the event.
    static LRESULT Call(int kind, int code, WPARAM wParam, LPARAM lParam);
    static void CallWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};

} // namespace afxwin

// Watches the messages of a window the program did not create as its own class (a property
// sheet): several hooks on one window form a chain, the last attached at its head, each passing
// what it does not take to the one attached before it and the last to the window's procedure.
// The chain's head is the window property "HookWnd_P"; one lock guards every chain's changes.
#pragma once

#include "afx/CObject.h"
#include "afxwin/window/CWnd.h"

class CVARDOHookWnd : public CObject {
    DECLARE_DYNAMIC(CVARDOHookWnd)
public:
    static constexpr const char* kProperty = "HookWnd_P";

    CVARDOHookWnd();
    // A hook still attached leaves its chain first, so no message reaches a deleted hook.
    ~CVARDOHookWnd() override;
    CVARDOHookWnd(const CVARDOHookWnd&) = delete;
    CVARDOHookWnd& operator=(const CVARDOHookWnd&) = delete;

    void HookWindow(CWnd* pWnd);
    void UnhookWindow();

    BOOL IsHooked() const { return m_pWnd != nullptr; }
    BOOL IsChainHead() const;
    BOOL IsChainTail() const;
    int ChainLength() const;
    BOOL IsInChainMiddle() const;

    // The head hook of a window, or null; only a live hook is ever given back.
    static CVARDOHookWnd* FindHook(HWND hWnd);

protected:
    // The default passes the message down the chain, and at its end to the window's procedure.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The message being handled, passed down the chain.
    LRESULT Default();

    CWnd* m_pWnd = nullptr;
    WNDPROC m_pOldWndProc = nullptr;
    CVARDOHookWnd* m_pNext = nullptr;

private:
    static LRESULT HookWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Unlink();
};

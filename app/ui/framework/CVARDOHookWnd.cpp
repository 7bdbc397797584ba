#include "app/ui/framework/CVARDOHookWnd.h"

#include <mutex>
#include <set>

IMPLEMENT_DYNAMIC(CVARDOHookWnd, CObject)

namespace {

// Guards every chain's change and the set of live hooks (entered again by a hook's own calls).
std::recursive_mutex& ChainLock() {
    static std::recursive_mutex lock;
    return lock;
}

// The hooks that exist: a window property naming any other address is no hook.
std::set<const CVARDOHookWnd*>& LiveHooks() {
    static std::set<const CVARDOHookWnd*> hooks;
    return hooks;
}

} // namespace

CVARDOHookWnd::CVARDOHookWnd() {
    std::lock_guard<std::recursive_mutex> guard(ChainLock());
    LiveHooks().insert(this);
}

CVARDOHookWnd::~CVARDOHookWnd() {
    std::lock_guard<std::recursive_mutex> guard(ChainLock());
    if (IsHooked())
        UnhookWindow();
    LiveHooks().erase(this);
}

CVARDOHookWnd* CVARDOHookWnd::FindHook(HWND hWnd) {
    std::lock_guard<std::recursive_mutex> guard(ChainLock());
    auto* hook = static_cast<CVARDOHookWnd*>(::GetProp(hWnd, kProperty));
    if (hook == nullptr || LiveHooks().count(hook) == 0 || !hook->IsKindOf(RUNTIME_CLASS(CVARDOHookWnd)))
        return nullptr;
    return hook;
}

void CVARDOHookWnd::HookWindow(CWnd* pWnd) {
    std::lock_guard<std::recursive_mutex> guard(ChainLock());
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr || IsHooked())
        return;
    const HWND hWnd = pWnd->GetSafeHwnd();
    m_pWnd = pWnd;
    m_pNext = FindHook(hWnd);
    ::SetProp(hWnd, kProperty, this);
    if (m_pNext != nullptr) {
        m_pOldWndProc = m_pNext->m_pOldWndProc;
        return;
    }
    m_pOldWndProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CVARDOHookWnd::HookWndProc)));
}

void CVARDOHookWnd::UnhookWindow() {
    std::lock_guard<std::recursive_mutex> guard(ChainLock());
    if (IsHooked())
        Unlink();
    m_pWnd = nullptr;
    m_pOldWndProc = nullptr;
    m_pNext = nullptr;
}

void CVARDOHookWnd::Unlink() {
    const HWND hWnd = m_pWnd->GetSafeHwnd();
    CVARDOHookWnd* head = FindHook(hWnd);
    if (head == this) {
        if (m_pNext != nullptr) {
            ::SetProp(hWnd, kProperty, m_pNext);
        } else {
            ::RemoveProp(hWnd, kProperty);
            ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pOldWndProc));
        }
        return;
    }
    for (CVARDOHookWnd* hook = head; hook != nullptr; hook = hook->m_pNext)
        if (hook->m_pNext == this) {
            hook->m_pNext = m_pNext;
            return;
        }
}

BOOL CVARDOHookWnd::IsChainHead() const {
    return IsHooked() && FindHook(m_pWnd->GetSafeHwnd()) == this;
}

BOOL CVARDOHookWnd::IsChainTail() const {
    return IsHooked() && m_pNext == nullptr;
}

int CVARDOHookWnd::ChainLength() const {
    if (!IsHooked())
        return 0;
    int length = 0;
    for (const CVARDOHookWnd* hook = FindHook(m_pWnd->GetSafeHwnd()); hook != nullptr; hook = hook->m_pNext)
        ++length;
    return length;
}

BOOL CVARDOHookWnd::IsInChainMiddle() const {
    return !IsChainHead() && !IsChainTail() && ChainLength() >= 2;
}

LRESULT CVARDOHookWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pNext != nullptr)
        return m_pNext->WindowProc(message, wParam, lParam);
    return ::CallWindowProc(m_pOldWndProc, m_pWnd->GetSafeHwnd(), message, wParam, lParam);
}

LRESULT CVARDOHookWnd::Default() {
    const MSG* current = CWnd::GetCurrentMessage();
    return current != nullptr ? CVARDOHookWnd::WindowProc(current->message, current->wParam, current->lParam) : 0;
}

// One procedure for every hooked window. The window layer keeps the message being handled as
// the current message for Default while the procedure runs. At WM_NCDESTROY every hook leaves
// before the window's own procedure sees the message.
LRESULT CVARDOHookWnd::HookWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CVARDOHookWnd* head = FindHook(hWnd);
    if (head == nullptr)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    if (message != WM_NCDESTROY)
        return head->WindowProc(message, wParam, lParam);
    const WNDPROC original = head->m_pOldWndProc;
    for (CVARDOHookWnd* hook = head; hook != nullptr; hook = FindHook(hWnd))
        hook->UnhookWindow();
    return ::CallWindowProc(original, hWnd, message, wParam, lParam);
}

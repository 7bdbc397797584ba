/*
 * Keeps the process's hooks of every kind in one list, newest first, and runs them as Win32
 * chains. An event or message enters through Call, which runs just the newest hook of its kind;
 * older ones run only if that procedure passes the call on through CallNext. Keyboard and mouse
 * input comes from an event filter on the Qt application, installed with the first such hook, and
 * a nonzero result there keeps the event from its widget. Window messages come in through
 * CallWndProc, where the result has no effect.
 */
#include "afxwin/window/HookChain.h"

#include "afxwin/window/InputState.h"
#include "afxwin/window/WinUserCodes.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

namespace afxwin {
namespace {

struct Hook {
    HHOOK handle;
    int kind;
    HOOKPROC proc;
};

std::vector<Hook>& Hooks() {
    static auto& hooks = *new std::vector<Hook>; // lives as long as the process
    return hooks;
}

std::vector<Hook>::iterator FindHook(HHOOK handle) {
    return std::find_if(Hooks().begin(), Hooks().end(), [handle](const Hook& hook) { return hook.handle == handle; });
}

bool Installed(int kind) {
    return std::any_of(Hooks().begin(), Hooks().end(), [kind](const Hook& hook) { return hook.kind == kind; });
}

// The keyboard and mouse hooks see every input event of the application, before its widget.
class InputFilter : public QObject {
protected:
    // Returning true stops the event. Qt also sends input to the QWindow beneath a widget, so
    // without the widget check a hook would run for that too, and the cast to QWidget below would
    // be wrong.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return OnKey(static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return OnMouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    static bool OnKey(QKeyEvent* event) {
        if (!Installed(WH_KEYBOARD))
            return false;
        UINT key = VirtualKeyOf(event->key());
        // Bit 30 (key was down) and bit 31 (key goes up) are set on release: a press gives 1, a
        // release 0xC0000001.
        LPARAM flags = static_cast<LPARAM>(1 | (event->type() == QEvent::KeyRelease ? 0xC0000000u : 0u));
        return HookChain::Call(WH_KEYBOARD, HC_ACTION, key, flags) != 0;
    }

    static bool OnMouse(QWidget* widget, QMouseEvent* event) {
        if (!Installed(WH_MOUSE))
            return false;
        QPoint global = event->globalPosition().toPoint();
        WindowRecord* record = WindowTable::Instance().FromWidget(widget);
        // The structure lives on this stack frame, so a hook may read it only during the call. A
        // widget without a record gives a null window.
        MOUSEHOOKSTRUCT info{{global.x(), global.y()}, record != nullptr ? record->handle : nullptr, HTCLIENT, 0};
        return HookChain::Call(WH_MOUSE, HC_ACTION, MouseMessage(event), reinterpret_cast<LPARAM>(&info)) != 0;
    }

    static UINT MouseMessage(QMouseEvent* event) {
        // Moves go first: their button() is Qt::NoButton, which the switch below would report as a
        // left press.
        if (event->type() == QEvent::MouseMove)
            return WM_MOUSEMOVE;
        const bool up = event->type() == QEvent::MouseButtonRelease;
        switch (event->button()) {
        case Qt::RightButton:
            return up ? WM_RBUTTONUP : WM_RBUTTONDOWN;
        case Qt::MiddleButton:
            return up ? WM_MBUTTONUP : WM_MBUTTONDOWN;
        default:
            return up ? WM_LBUTTONUP : WM_LBUTTONDOWN;
        }
    }
};

// Without an application nothing is installed, and the next keyboard or mouse hook tries again.
void WatchInput() {
    static InputFilter* filter = nullptr;
    if (filter == nullptr && QCoreApplication::instance() != nullptr) {
        filter = new InputFilter;
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

} // namespace

HHOOK HookChain::Install(int kind, HOOKPROC proc) {
    static UINT_PTR next = 0x20000;
    if (proc == nullptr)
        return nullptr;
    if (kind == WH_KEYBOARD || kind == WH_MOUSE)
        WatchInput();
    // Handles are not reused (the first is 0x20004), so a removed hook's handle cannot match a
    // later hook.
    next += 4;
    auto handle = reinterpret_cast<HHOOK>(next);
    Hooks().insert(Hooks().begin(), Hook{handle, kind, proc});
    return handle;
}

BOOL HookChain::Remove(HHOOK hook) {
    auto found = FindHook(hook);
    if (found == Hooks().end())
        return FALSE;
    Hooks().erase(found);
    return TRUE;
}

// The search starts behind the caller's own entry and skips other kinds. A hook that has removed
// itself is no longer found, so its chain ends with 0.
LRESULT HookChain::CallNext(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    auto found = FindHook(hook);
    if (found == Hooks().end())
        return 0;
    const int kind = found->kind;
    auto next = std::find_if(found + 1, Hooks().end(), [kind](const Hook& h) { return h.kind == kind; });
    return next != Hooks().end() ? next->proc(code, wParam, lParam) : 0;
}

LRESULT HookChain::Call(int kind, int code, WPARAM wParam, LPARAM lParam) {
    auto first = std::find_if(Hooks().begin(), Hooks().end(), [kind](const Hook& h) { return h.kind == kind; });
    return first != Hooks().end() ? first->proc(code, wParam, lParam) : 0;
}

void HookChain::CallWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Installed(WH_CALLWNDPROC))
        return;
    // The hook gets a copy, so its changes do not reach the message.
    CWPSTRUCT info{lParam, wParam, message, hWnd};
    Call(WH_CALLWNDPROC, HC_ACTION, 1, reinterpret_cast<LPARAM>(&info));
}

} // namespace afxwin

HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD) {
    return afxwin::HookChain::Install(idHook, lpfn);
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    return afxwin::HookChain::Remove(hook);
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    return afxwin::HookChain::CallNext(hook, code, wParam, lParam);
}

/*
 * Keeps the process's window classes in one list and finds them by name, ignoring case.
 * RegisterClass and RegisterBuiltIn both end in Register, which refuses a taken name; entries are
 * only added, so a pointer from Find stays good while the list lives. Built-in classes run on
 * ControlWindowProc, which asks the window's host before DefWindowProc.
 */
#include "afxwin/window/WindowClass.h"

#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowTable.h"

#include <deque>
#include <strings.h>

namespace afxwin {
namespace {

// A deque, so that a class registered later moves none of those the windows point to. The
// built-in classes register while the layer loads, so it ends after every window of its users; a
// module that unloads the layer takes it along.
std::deque<WindowClass>& Classes() {
    static std::deque<WindowClass> classes;
    return classes;
}

// Find calls this first, and Register starts with Find, so "AfxWnd" is in the list before any
// other class can take its name.
void RegisterDefaults() {
    static bool done = false;
    if (done)
        return;
    done = true;
    WindowClass generic;
    generic.name = "AfxWnd";
    generic.style = CS_DBLCLKS;
    generic.proc = &DefWindowProc;
    generic.factory = &WindowHost::CreateSelfDrawn;
    Classes().push_back(generic);
}

} // namespace

const WindowClass* WindowClass::Find(LPCSTR name) {
    RegisterDefaults();
    if (name == nullptr || *name == '\0')
        name = "AfxWnd";
    for (const WindowClass& windowClass : Classes())
        if (strcasecmp(windowClass.name, name) == 0)
            return &windowClass;
    return nullptr;
}

// A null or empty name is refused too, since Find takes it for "AfxWnd", which is there already.
// So is "BUTTON" once "Button" is in.
bool WindowClass::Register(const WindowClass& windowClass) {
    if (Find(windowClass.name) != nullptr)
        return false;
    WindowClass added = windowClass;
    // RegisterClass sets no factory, so its windows get the self-drawn host.
    if (added.factory == nullptr)
        added.factory = &WindowHost::CreateSelfDrawn;
    Classes().push_back(added);
    return true;
}

void WindowClass::RegisterBuiltIn(const char* name, HostFactory factory, UINT style, TemporaryFactory temporary) {
    WindowClass builtIn;
    builtIn.name = name;
    builtIn.style = style;
    builtIn.proc = &ControlWindowProc;
    builtIn.factory = factory;
    builtIn.temporary = temporary;
    Register(builtIn);
}

LRESULT ControlWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* record = FindWindowRecord(hWnd);
    LRESULT result = 0;
    if (record != nullptr && record->host != nullptr && record->host->ControlMessage(message, wParam, lParam, &result))
        return result;
    // Reached only when ControlMessage left the message alone, so a host's answer there goes
    // before DialogCode.
    if (record != nullptr && record->host != nullptr && message == WM_GETDLGCODE)
        return record->host->DialogCode(reinterpret_cast<const MSG*>(lParam));
    return DefWindowProc(hWnd, message, wParam, lParam);
}

} // namespace afxwin

ATOM RegisterClass(const WNDCLASS* wndClass) {
    if (wndClass == nullptr || wndClass->lpszClassName == nullptr)
        return 0;
    afxwin::WindowClass windowClass;
    windowClass.name = wndClass->lpszClassName;
    windowClass.style = wndClass->style;
    windowClass.proc = wndClass->lpfnWndProc != nullptr ? wndClass->lpfnWndProc : &DefWindowProc;
    windowClass.cursor = wndClass->hCursor;
    windowClass.background = wndClass->hbrBackground;
    windowClass.instance = wndClass->hInstance;
    // Only a success uses up a number: the first class gets 0xC000, the next 0xC001, and a refused
    // one between them 0.
    static ATOM next = 0xC000;
    return afxwin::WindowClass::Register(windowClass) ? next++ : 0;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* wndClass) {
    const afxwin::WindowClass* found = afxwin::WindowClass::Find(className);
    // Find would answer a null name with "AfxWnd"; here it fails, while an empty name does
    // describe "AfxWnd".
    if (found == nullptr || wndClass == nullptr || className == nullptr)
        return FALSE;
    *wndClass = WNDCLASS{found->style,  found->proc,       0,       0,          found->instance, nullptr,
                         found->cursor, found->background, nullptr, found->name};
    return TRUE;
}

// Window classes: the layer's built-in ones ("Button", "Edit", "Static", "ComboBox", "ListBox"
// and the class library's "AfxWnd") and those the system registers. A class names the host
// kind that builds its widget, its procedure, class style, cursor and background.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/CWnd.h"

#include <memory>

class QWidget;

namespace afxwin {

struct WindowRecord;
class WindowHost;

class WindowClass {
public:
    using HostFactory = WindowHost* (*)(WindowRecord& record, QWidget* parent);
    // The object CWnd::FromHandle makes for a window of the class that has none of its own, for a
    // class whose wrapper callers ask for (a header for the list's GetHeaderCtrl); null: a CWnd.
    using TemporaryFactory = std::unique_ptr<CWnd> (*)();

    CString name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    HINSTANCE instance = nullptr;
    HostFactory factory = nullptr;
    TemporaryFactory temporary = nullptr;

    // Case-insensitive, as Win32 compares class names.
    static const WindowClass* Find(LPCSTR name);
    static bool Register(const WindowClass& windowClass);
    // Built-in kinds add themselves here (each host's source file).
    static void RegisterBuiltIn(const char* name, HostFactory factory, UINT style = 0,
                                TemporaryFactory temporary = nullptr);
};

// The procedure of the built-in control classes: the host's part, then DefWindowProc.
LRESULT ControlWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace afxwin

/*
 * Registers a window class by name, filled with the button face colour; its windows get default
 * handling only, until a control subclasses them.
 */
#include "app/ui/controls/ButtonFaceWindowClass.h"

#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/window/Cursors.h"

namespace vardo {

BOOL RegisterButtonFaceWindowClass(LPCSTR className) {
    WNDCLASS existing{};
    // Checked first, so a repeated call makes no second brush and does not register the name
    // twice.
    if (GetClassInfo(AfxGetInstanceHandle(), className, &existing))
        return TRUE;
    auto* background = new CBrush(GetSysColor(COLOR_BTNFACE)); // the class keeps it
    WNDCLASS wndClass{};
    wndClass.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wndClass.lpfnWndProc = &DefWindowProc;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wndClass.hbrBackground = static_cast<HBRUSH>(background->m_hObject);
    wndClass.lpszClassName = className;
    return RegisterClass(&wndClass) != 0;
}

} // namespace vardo

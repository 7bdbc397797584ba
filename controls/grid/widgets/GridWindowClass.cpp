/*
 * Looks the name up before registering it, so repeated calls succeed without a second
 * registration; the style and brush of the class that already exists then stay in force.
 */
#include "controls/grid/widgets/GridWindowClass.h"

#include "afxwin/window/Cursors.h"

namespace grid {

BOOL RegisterGridWindowClass(LPCSTR name, UINT style, HBRUSH background) {
    WNDCLASS existing{};
    if (GetClassInfo(AfxGetInstanceHandle(), name, &existing))
        return TRUE;
    WNDCLASS wndClass{};
    wndClass.style = style;
    wndClass.lpfnWndProc = DefWindowProc;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wndClass.hbrBackground = background;
    wndClass.lpszClassName = name;
    return RegisterClass(&wndClass) != 0;
}

} // namespace grid

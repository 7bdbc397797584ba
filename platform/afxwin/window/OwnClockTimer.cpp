/*
 * Passes the window's handle, null without a window, to the handle overload.
 */
#include "afxwin/window/OwnClockTimer.h"

#include "afxwin/window/CWnd.h"
#include "afxwin/window/WindowTable.h"

namespace afxwin {

void MakeOwnClockTimer(CWnd& window, UINT_PTR id) {
    MakeOwnClockTimer(window.GetSafeHwnd(), id);
}

} // namespace afxwin

#include "afxwin/window/OwnClockTimer.h"

#include "afxwin/window/CWnd.h"
#include "afxwin/window/WindowTable.h"

namespace afxwin {

void LeaveTimerOutOfIdle(CWnd& window, UINT_PTR id) {
    LeaveTimerOutOfIdle(window.GetSafeHwnd(), id);
}

} // namespace afxwin

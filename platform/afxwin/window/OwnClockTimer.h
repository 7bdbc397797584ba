// A window timer that is a control's own clock (a status bar's time of day, a blinking sign):
// its ticks change what the control shows and nothing a command handler reads, so they call for
// no idle pass of the program's loop, as a playing clip's frames do not. Without this, a clock
// of a few ticks a second has every command handler of the program asked again at each tick.
// Nor does it need a tick on the millisecond: within a twentieth of its period it ticks on a wake
// the thread makes for another clock, and costs no wake of its own.
#pragma once

#include "afxwin/window/WinHandles.h"

class CWnd;

namespace afxwin {

// For the timer `id` that `window` set; nothing when it has none running under that id.
void MakeOwnClockTimer(CWnd& window, UINT_PTR id);

} // namespace afxwin

// The queued-message record and the keyboard message codes that both window-free code (key
// filters of edits) and the window layer read. The window layer adds the rest of the codes.
#pragma once

#include "win/WinDef.h"

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

#define WM_KEYDOWN 0x0100u
#define WM_KEYUP 0x0101u
#define WM_CHAR 0x0102u
#define WM_RBUTTONDOWN 0x0204u

// Sounds a tone. Window-free code has no speaker: the tone goes to a sink, which the window
// layer routes to the desktop and tests replace to count the tones. Without a sink it is lost.
BOOL Beep(DWORD frequency, DWORD duration);

namespace win {

using BeepSink = void (*)(DWORD frequency, DWORD duration);
// Returns the sink that was set before; null removes the sink.
BeepSink SetBeepSink(BeepSink sink);

} // namespace win

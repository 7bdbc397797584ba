// The message pump of long readings: waiting window messages let through while the view's pump
// flag is set, the idle time kept at zero meanwhile; the frame's stop clears the flag for the rest
// of the run.
#pragma once

#include "win/WinTypes.h"

class CVARDOMessagePump {
public:
    // `pumpMessages` is the view's flag; `window` its window, null before it has one.
    CVARDOMessagePump(BOOL& pumpMessages, HWND window) : m_pumpMessages(pumpMessages), m_window(window) {}

    BOOL PeekAndPump();
    BOOL StopPeekAndPump();

private:
    BOOL& m_pumpMessages;
    HWND m_window;
};

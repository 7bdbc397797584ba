// Looking at the message queue without waiting: for long operations that handle one waiting
// message at a time and stop when none waits.
#pragma once

#include "afxwin/window/WinHandles.h"
#include "win/WinUser.h"

#define PM_NOREMOVE 0x0000u
#define PM_REMOVE 0x0001u

// The oldest message posted to the window (null: any) in the range (0, 0: all) that is still
// queued; PM_REMOVE takes it off the queue. It sees what was posted through the layer, not
// input that Qt has not delivered yet.
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);

// Delivering messages to window procedures. Every message goes through Send, which keeps the
// message being handled (CWnd::Default, GetCurrentMessage) and notes whether it reached the
// default procedure; the hosts let Qt's own handling run only then.
#pragma once

#include "afxwin/window/WinHandles.h"

namespace afxwin {

class MessageDispatch {
public:
    // Sends on the GUI thread; from another thread, waits until the GUI thread has handled it.
    static LRESULT Send(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Queues; any thread. FALSE for a handle that is no window (null: the thread's queue).
    static BOOL Post(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    // The oldest posted message still queued for the window (null: any) within the range
    // (0, 0: all); with remove it is taken off the queue and never dispatched.
    static bool Peek(MSG* message, HWND hWnd, UINT filterMin, UINT filterMax, bool remove);

    // Input from a host: pre-translation (the thread's PreTranslateMessage), then the window
    // procedure. TRUE when Qt's own handling of the event should run: the message was not
    // consumed and reached the default procedure.
    static bool Input(const MSG& message);
    // A queued message taken off the queue: pre-translated, then dispatched.
    static void Dispatch(const MSG& message);

    static const MSG* Current();
    // The default procedure was called for the message being handled.
    static void NoteDefault(HWND hWnd, UINT message);

    static bool OnGuiThread();
};

} // namespace afxwin

// The stop that the link waits of one thread watch while a connect that the user may give up
// runs there: each wait ends soon after the stop is set, as if its time had run out, so that
// the thread is free for the next connect instead of trying on to the end of its time-out.
#pragma once

#include "com/CComPtr.h"
#include "devicecom/typelib/ConnectStop.h"
#include "win/WinSock.h"
#include "win/WinTypes.h"

namespace QXL_VARDO {

class CLinkStop {
public:
    // How soon a wait sees the stop.
    static constexpr DWORD kSliceMs = 50;

    // For the calling thread; null: its waits watch no stop any more.
    static void Watch(IConnectStop* stop);
    static bool Requested();
    // WSAPoll on one socket; 0, as at the time-out, once the stop is set.
    static int Poll(WSAPOLLFD& socket, DWORD milliseconds);
    // WaitForMultipleObjects for any one of `handles`; WAIT_TIMEOUT once the stop is set.
    static DWORD WaitForAny(DWORD count, const HANDLE* handles, DWORD milliseconds);
    // Sleep that ends soon after the stop is set.
    static void Pause(DWORD milliseconds);

private:
    // Runs `wait` over slices of the wait while a stop is watched; `wait` gives `timedOut` when
    // its slice ended without an outcome.
    template <class Result, class Wait> static Result Sliced(DWORD milliseconds, Result timedOut, Wait wait);
};

} // namespace QXL_VARDO

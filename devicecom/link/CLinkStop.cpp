#include "devicecom/link/CLinkStop.h"

#include "win/Synch.h"
#include "win/WinBase.h"

#include <algorithm>
#include <climits>

namespace QXL_VARDO {

namespace {

thread_local CComPtr<IConnectStop> t_stop;

} // namespace

void CLinkStop::Watch(IConnectStop* stop) {
    t_stop = stop;
}

bool CLinkStop::Requested() {
    VARIANT_BOOL stopped = VARIANT_FALSE;
    return t_stop && SUCCEEDED(t_stop->get_Stopped(&stopped)) && stopped != VARIANT_FALSE;
}

template <class Result, class Wait> Result CLinkStop::Sliced(DWORD milliseconds, Result timedOut, Wait wait) {
    if (!t_stop)
        return wait(milliseconds);
    // Counted in the waits' own time, so that a clock that runs fast in tests keeps its pace.
    DWORD left = milliseconds;
    for (;;) {
        if (Requested())
            return timedOut;
        const DWORD slice = milliseconds == INFINITE ? kSliceMs : std::min(left, kSliceMs);
        const Result result = wait(slice);
        if (result != timedOut || (milliseconds != INFINITE && (left -= slice) == 0))
            return result;
    }
}

int CLinkStop::Poll(WSAPOLLFD& socket, DWORD milliseconds) {
    return Sliced(milliseconds, 0, [&socket](DWORD slice) {
        return WSAPoll(&socket, 1, static_cast<INT>(std::min<DWORD>(slice, INT_MAX)));
    });
}

DWORD CLinkStop::WaitForAny(DWORD count, const HANDLE* handles, DWORD milliseconds) {
    return Sliced(milliseconds, static_cast<DWORD>(WAIT_TIMEOUT),
                  [count, handles](DWORD slice) { return WaitForMultipleObjects(count, handles, FALSE, slice); });
}

void CLinkStop::Pause(DWORD milliseconds) {
    Sliced(milliseconds, 0, [](DWORD slice) {
        Sleep(slice);
        return 0;
    });
}

} // namespace QXL_VARDO

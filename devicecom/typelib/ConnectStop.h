// A connect that the user may give up: the program lends the server a stop for the connects of
// one thread and sets it when the user cancels, so that the link's waits end soon after instead
// of at their own time-out. Not in the type library: an interface between this program and its
// own server, which the root object answers besides the published ones.
#pragma once

#include "com/Unknown.h"

// Set by the program from any thread; asked by the link's waits on the connecting thread.
struct IConnectStop : IUnknown {
    STDMETHOD(get_Stopped)(VARIANT_BOOL* stopped) PURE;

protected:
    ~IConnectStop() = default;
};
DECLARE_INTERFACE_IID(IConnectStop, "6A0F3C1E-2B7D-4E59-9C4A-1D8E5F7B3A20");

struct IConnectStopWatch : IUnknown {
    // The link waits of the calling thread watch `stop` from now on; null: none any more.
    STDMETHOD(WatchStop)(IConnectStop* stop) PURE;

protected:
    ~IConnectStopWatch() = default;
};
DECLARE_INTERFACE_IID(IConnectStopWatch, "0C7B9E42-5F18-4A3D-B6E1-93D2A4C8F715");

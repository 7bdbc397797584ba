// How long the unit can keep the program waiting at most in a request that the user cannot stop,
// so that its window can say so: the time-outs, attempts and pauses behind it are the server's.
// Not in the type library: an interface between this program and its own server, which its
// connection object answers besides the published ones.
#pragma once

#include "com/Unknown.h"

struct IWorkingTableSet;

struct IExchangeLimits : IUnknown {
    // The longest SetWorkingTable of `table` can take over this connection's link, in seconds
    // rounded up: every part with its repeats and pauses, each exchange with the link's attempts,
    // pauses and stretches. 0 (S_FALSE) without a link or for a table that is not sent at all;
    // E_INVALIDARG for a set of another server.
    STDMETHOD(get_LongestTableTransfer)(IWorkingTableSet* table, LONG* seconds) PURE;

protected:
    ~IExchangeLimits() = default;
};
DECLARE_INTERFACE_IID(IExchangeLimits, "C78B135D-CD42-4FA2-81AD-EAED0C10AC40");

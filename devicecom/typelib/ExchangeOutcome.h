// The outcome of a connection's last exchange with the unit, which the program asks for after a
// member failed, to tell the user whether the unit refused the request or answered in a form
// that could not be read. Not in the type library: an interface between this program and its own
// server, which its connection object answers besides the published ones.
#pragma once

#include "com/Unknown.h"

struct IExchangeOutcome : IUnknown {
    // The reply code of the last exchange; -1 when no reply came or none was asked for yet.
    STDMETHOD(get_LastReplyCode)(SHORT* code) PURE;

protected:
    ~IExchangeOutcome() = default;
};
DECLARE_INTERFACE_IID(IExchangeOutcome, "EECF9F6C-7C7F-49F6-A7CC-E55138E15BF8");

// The interfaces and classes of the test server, shared by the server and the tests.
#pragma once

#include "com/ConnectionInterfaces.h"
#include "com/Dispatch.h"

struct ICounter : IDispatch {
    STDMETHOD(Add)(LONG amount) PURE;
    STDMETHOD(get_Total)(LONG* total) PURE;
};
DECLARE_INTERFACE_IID(ICounter, "6B1D55E0-2C4A-4E8B-9A51-0F6E3C2D7A10");

// The outgoing events of the counter: one call per Add.
struct ICounterEvents : IDispatch {
    STDMETHOD(Changed)(LONG total) PURE;
};
DECLARE_INTERFACE_IID(ICounterEvents, "6B1D55E0-2C4A-4E8B-9A51-0F6E3C2D7A11");

inline constexpr CLSID CLSID_Counter = com::MakeGuid("6B1D55E0-2C4A-4E8B-9A51-0F6E3C2D7A20");
inline constexpr CLSID CLSID_SoloCounter = com::MakeGuid("6B1D55E0-2C4A-4E8B-9A51-0F6E3C2D7A21");
// Registered as a control, with a versioned ProgID only.
inline constexpr CLSID CLSID_CounterControl = com::MakeGuid("6B1D55E0-2C4A-4E8B-9A51-0F6E3C2D7A31");
// Declared for the tests but served by no class of the server.
inline constexpr CLSID CLSID_Unserved = com::MakeGuid("6B1D55E0-2C4A-4E8B-9A51-0F6E3C2D7A22");
inline constexpr GUID LIBID_CounterLib = com::MakeGuid("6B1D55E0-2C4A-4E8B-9A51-0F6E3C2D7A30");

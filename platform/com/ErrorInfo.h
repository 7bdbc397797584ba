// ISupportErrorInfo: an object's statement that its interfaces give rich error information.
#pragma once

#include "com/CComObjectRootEx.h"

struct ISupportErrorInfo : IUnknown {
    STDMETHOD(InterfaceSupportsErrorInfo)(REFIID iid) PURE;

protected:
    ~ISupportErrorInfo() = default;
};
DECLARE_INTERFACE_IID(ISupportErrorInfo, "DF0B3D60-548F-101B-8E65-08002B2BD119");

// Answers S_OK for the one interface `piid`, S_FALSE for others.
template <const IID* piid> class ISupportErrorInfoImpl : public ISupportErrorInfo {
public:
    STDMETHOD(InterfaceSupportsErrorInfo)(REFIID iid) override { return iid == *piid ? S_OK : S_FALSE; }

protected:
    ~ISupportErrorInfoImpl() = default;
};

// Base of a creatable class: its class identifier and its creation, standalone or as part of an
// outer object. A class that must not be aggregated says DECLARE_NOT_AGGREGATABLE(Class).
#pragma once

#include "com/CComAggObject.h"
#include "com/CComObject.h"

template <class T, const CLSID* pclsid> class CComCoClass {
public:
    static constexpr bool kAggregatable = true;
    static constexpr const CLSID* kClsid = pclsid;

    static const CLSID& GetObjectCLSID() { return *pclsid; }

    // A new object asked for `iid`; with `outer` it becomes part of that object, which then
    // must ask for IID_IUnknown.
    static HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (outer != nullptr)
            return CreatePart(outer, iid, object);
        CComObject<T>* created = nullptr;
        const HRESULT hr = CComObject<T>::CreateInstance(&created);
        return FAILED(hr) ? hr : com::HandOutNew(created, iid, object);
    }

private:
    static HRESULT CreatePart(IUnknown* outer, REFIID iid, void** object) {
        if (!T::kAggregatable || iid != IID_IUnknown)
            return CLASS_E_NOAGGREGATION;
        CComAggObject<T>* created = nullptr;
        const HRESULT hr = CComAggObject<T>::CreateInstance(outer, &created);
        return FAILED(hr) ? hr : com::HandOutNew(created, iid, object);
    }
};

#define DECLARE_NOT_AGGREGATABLE(Class) static constexpr bool kAggregatable = false;

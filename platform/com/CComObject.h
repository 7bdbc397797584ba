// The final object of a class that stands alone: IUnknown over the class's count and interface
// map, FinalConstruct and FinalRelease around its life, and a module lock while it lives.
#pragma once

#include "com/CComObjectRootEx.h"
#include "com/ModuleLock.h"

#include <new>

template <class Base> class CComObject : public Base {
public:
    CComObject() { com::ModuleLock::Lock(); }
    virtual ~CComObject() {
        this->FinalRelease();
        com::ModuleLock::Unlock();
    }

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override { return this->InternalQueryInterface(iid, object); }
    STDMETHOD_(ULONG, AddRef)() override { return this->InternalAddRef(); }
    STDMETHOD_(ULONG, Release)() override {
        const ULONG count = this->InternalRelease();
        if (count == 0)
            delete this;
        return count;
    }

    // A new object with no reference held yet, after FinalConstruct succeeded.
    static HRESULT CreateInstance(CComObject<Base>** object) {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        auto* created = new (std::nothrow) CComObject<Base>();
        if (created == nullptr)
            return E_OUTOFMEMORY;
        created->InternalAddRef();
        const HRESULT hr = created->FinalConstruct();
        created->InternalRelease();
        if (FAILED(hr)) {
            delete created;
            return hr;
        }
        *object = created;
        return S_OK;
    }
};

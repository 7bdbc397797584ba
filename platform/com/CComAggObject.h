// The final object of a class created as part of an outer object (aggregation). The outer holds
// this object's own, non-delegating IUnknown; the class's interfaces delegate to the outer.
#pragma once

#include "com/CComContainedObject.h"
#include "com/ModuleLock.h"

#include <atomic>
#include <new>

template <class Base> class CComAggObject : public IUnknown {
public:
    explicit CComAggObject(IUnknown* outer) : m_contained(outer) { com::ModuleLock::Lock(); }
    virtual ~CComAggObject() {
        m_contained.FinalRelease();
        com::ModuleLock::Unlock();
    }
    CComAggObject(const CComAggObject&) = delete;
    CComAggObject& operator=(const CComAggObject&) = delete;

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (iid == IID_IUnknown) {
            AddRef();
            *object = static_cast<IUnknown*>(this);
            return S_OK;
        }
        return m_contained.InternalQueryInterface(iid, object);
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++m_refs; }
    STDMETHOD_(ULONG, Release)() override {
        const ULONG count = --m_refs;
        if (count == 0)
            delete this;
        return count;
    }

    // A new part of `outer`, no reference held yet, after FinalConstruct succeeded.
    static HRESULT CreateInstance(IUnknown* outer, CComAggObject<Base>** object) {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (outer == nullptr)
            return E_INVALIDARG;
        auto* created = new (std::nothrow) CComAggObject<Base>(outer);
        if (created == nullptr)
            return E_OUTOFMEMORY;
        created->AddRef();
        const HRESULT hr = created->m_contained.FinalConstruct();
        --created->m_refs;
        if (FAILED(hr)) {
            delete created;
            return hr;
        }
        *object = created;
        return S_OK;
    }

private:
    std::atomic<ULONG> m_refs{0};
    CComContainedObject<Base> m_contained;
};

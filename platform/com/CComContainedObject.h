// A class living inside an aggregate: its IUnknown belongs to the outer object, so every
// reference and every query goes there.
#pragma once

#include "com/Unknown.h"

template <class Base> class CComContainedObject : public Base {
public:
    explicit CComContainedObject(IUnknown* outer) { this->m_pOuterUnknown = outer; }

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override { return this->OuterQueryInterface(iid, object); }
    STDMETHOD_(ULONG, AddRef)() override { return this->OuterAddRef(); }
    STDMETHOD_(ULONG, Release)() override { return this->OuterRelease(); }
};

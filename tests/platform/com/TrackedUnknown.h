// An IUnknown on the stack whose references the tests can count.
#pragma once

#include "com/Unknown.h"

class TrackedUnknown final : public IUnknown {
public:
    STDMETHOD(QueryInterface)(REFIID iid, void** object) override {
        if (iid != IID_IUnknown) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = this;
        return S_OK;
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++references; }
    STDMETHOD_(ULONG, Release)() override { return --references; }

    ULONG references = 0;
};

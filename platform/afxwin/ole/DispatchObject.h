// The counted IUnknown of the layer's own small dispatch objects (a control's site, an event
// sink): created with one reference, gone with the last; it answers IUnknown, IDispatch, its
// interface and what Answers adds.
#pragma once

#include "com/Dispatch.h"

#include <atomic>

namespace afxwin {

template <class Interface> class DispatchObject : public IDispatchImpl<Interface> {
public:
    STDMETHOD(QueryInterface)(REFIID iid, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != uuidof<Interface>() && !Answers(iid)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = static_cast<Interface*>(this);
        return S_OK;
    }
    STDMETHOD_(ULONG, AddRef)() override { return ++m_references; }
    STDMETHOD_(ULONG, Release)() override {
        const ULONG count = --m_references;
        if (count == 0)
            delete this;
        return count;
    }

protected:
    DispatchObject() = default;
    virtual ~DispatchObject() = default;
    // A further interface this object is, as its Interface.
    virtual bool Answers(REFIID) const { return false; }

private:
    std::atomic<ULONG> m_references{1};
};

} // namespace afxwin

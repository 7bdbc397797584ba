// The IUnknown and IDispatch of the grid's column and row objects: IUnknown, IDispatch and the
// object's own interface, a count of references that starts with the list view's, and calls by
// the derived class's dispatch table in the grid's module state, answered E_UNEXPECTED once the
// grid has let the object go (`Derived::IsDetached`).
#pragma once

#include "afx/AfxResource.h"
#include "com/Dispatch.h"
#include "com/DispatchTable.h"

#include <atomic>

template <class Derived, class Interface> class CTroviAutomationObject : public IDispatchImpl<Interface> {
public:
    STDMETHOD(QueryInterface)(REFIID iid, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (iid != IID_IUnknown && iid != IID_IDispatch && iid != InterfaceIdOf<Interface>::value) {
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
    STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return com::IdsOfNamesFromTable(Derived::DispatchTable(), names, count, ids);
    }
    STDMETHOD(Invoke)
    (DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo,
     UINT* argErr) override {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        auto* self = static_cast<Derived*>(this);
        if (self->IsDetached())
            return E_UNEXPECTED;
        return com::InvokeFromTable(self, Derived::DispatchTable(), dispid, flags, params, result, excepInfo, argErr);
    }

protected:
    virtual ~CTroviAutomationObject() = default;

private:
    std::atomic<ULONG> m_references{1};
};

// The IDispatch of the grid's column and row objects over the layer's counted IUnknown: calls by
// the derived class's dispatch table in the grid's module state, answered E_UNEXPECTED once the
// grid has let the object go (`Derived::IsDetached`).
#pragma once

#include "afx/AfxResource.h"
#include "afxwin/ole/DispatchObject.h"
#include "com/DispatchTable.h"

template <class Derived, class Interface> class CTroviAutomationObject : public afxwin::DispatchObject<Interface> {
public:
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
};

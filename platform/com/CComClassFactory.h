// The class factory of a creatable class T (a CComCoClass). It holds the module while it lives,
// and LockServer holds it further.
#pragma once

#include "com/CComObjectRootEx.h"
#include "com/CComObject.h"

template <class T> class CComClassFactory : public CComObjectRootEx<CComMultiThreadModel>, public IClassFactory {
public:
    BEGIN_COM_MAP(CComClassFactory)
    COM_INTERFACE_ENTRY(IClassFactory)
    END_COM_MAP()

    STDMETHOD(CreateInstance)(IUnknown* outer, REFIID iid, void** object) override {
        return T::CreateInstance(outer, iid, object);
    }
    STDMETHOD(LockServer)(BOOL lock) override {
        if (lock)
            com::ModuleLock::Lock();
        else
            com::ModuleLock::Unlock();
        return S_OK;
    }

    // The factory of T asked for `iid`, as DllGetClassObject hands it out.
    static HRESULT GetClassObject(REFIID iid, void** object) {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        CComObject<CComClassFactory<T>>* factory = nullptr;
        const HRESULT hr = CComObject<CComClassFactory<T>>::CreateInstance(&factory);
        if (FAILED(hr))
            return hr;
        return com::HandOutNew(factory, iid, object);
    }
};

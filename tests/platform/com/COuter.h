// An outer object for the aggregation tests: it answers INamed itself and ICounter through an
// aggregated counter that `CreateInner` makes as its part.
#pragma once

#include "TestInterfaces.h"

#include "com/CComCoClass.h"
#include "com/CComPtr.h"

struct INamed : IUnknown {
    STDMETHOD(get_Name)(BSTR* name) PURE;
};
DECLARE_INTERFACE_IID(INamed, "6B1D55E0-2C4A-4E8B-9A51-0F6E3C2D7A40");

inline constexpr CLSID CLSID_Outer = com::MakeGuid("6B1D55E0-2C4A-4E8B-9A51-0F6E3C2D7A41");

template <HRESULT (*CreateInner)(IUnknown* outer, IUnknown** inner)>
class COuter : public CComObjectRootEx<CComMultiThreadModel>,
               public CComCoClass<COuter<CreateInner>, &CLSID_Outer>,
               public INamed {
public:
    BEGIN_COM_MAP(COuter)
    COM_INTERFACE_ENTRY(INamed)
    COM_INTERFACE_ENTRY_AGGREGATE(IID_ICounter, m_inner)
    END_COM_MAP()

    HRESULT FinalConstruct() { return CreateInner(static_cast<INamed*>(this), &m_inner); }
    void FinalRelease() { m_inner.Release(); }

    STDMETHOD(get_Name)(BSTR* name) override {
        *name = SysAllocString(u"outer");
        return S_OK;
    }

private:
    CComPtr<IUnknown> m_inner;
};

// Creates an outer object and hands out `iid` of it.
template <class Outer> HRESULT CreateOuter(REFIID iid, void** object) {
    return Outer::CreateInstance(nullptr, iid, object);
}

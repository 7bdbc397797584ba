// IUnknown and IClassFactory, and the binding of an interface type to its identifier that smart
// pointers and interface maps use to ask for an interface by type.
#pragma once

#include "com/Guid.h"

#include <type_traits>

// Specialised for every interface by DECLARE_INTERFACE_IID.
template <class Interface> struct InterfaceIdOf;

template <class Interface> constexpr const IID& uuidof() {
    return InterfaceIdOf<std::remove_cv_t<Interface>>::value;
}

// Gives an interface its identifier constant IID_<Interface> and binds it to the type.
// Used at global scope after the interface's declaration.
#define DECLARE_INTERFACE_IID(Interface, text)                                                                         \
    inline constexpr IID IID_##Interface = ::com::MakeGuid(text);                                                      \
    template <> struct InterfaceIdOf<Interface> { static constexpr const IID& value = IID_##Interface; }

struct IUnknown {
    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject) PURE;
    STDMETHOD_(ULONG, AddRef)() PURE;
    STDMETHOD_(ULONG, Release)() PURE;

protected:
    // Objects die by Release, never by delete through an interface.
    ~IUnknown() = default;
};
DECLARE_INTERFACE_IID(IUnknown, "00000000-0000-0000-C000-000000000046");
using LPUNKNOWN = IUnknown*;

struct IClassFactory : IUnknown {
    STDMETHOD(CreateInstance)(IUnknown* pUnkOuter, REFIID riid, void** ppvObject) PURE;
    STDMETHOD(LockServer)(BOOL fLock) PURE;

protected:
    ~IClassFactory() = default;
};
DECLARE_INTERFACE_IID(IClassFactory, "00000001-0000-0000-C000-000000000046");

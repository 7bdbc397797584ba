// The process's global interface table: an interface registered on one thread is fetched by its
// cookie on any other. Every thread here shares one apartment, so a registration keeps one
// reference to the interface itself and each fetch hands that interface out with a new one.
#pragma once

#include "com/Unknown.h"

struct IGlobalInterfaceTable : IUnknown {
    // Keeps pUnk's interface riid (E_NOINTERFACE when pUnk has none) under a new cookie, never 0.
    STDMETHOD(RegisterInterfaceInGlobal)(IUnknown* pUnk, REFIID riid, DWORD* pdwCookie) PURE;
    // Drops the registration and its reference; E_INVALIDARG for a cookie not registered.
    STDMETHOD(RevokeInterfaceFromGlobal)(DWORD dwCookie) PURE;
    // The registered interface asked for riid, with a reference for the caller; E_INVALIDARG for
    // a cookie not registered.
    STDMETHOD(GetInterfaceFromGlobal)(DWORD dwCookie, REFIID riid, void** ppv) PURE;

protected:
    ~IGlobalInterfaceTable() = default;
};
DECLARE_INTERFACE_IID(IGlobalInterfaceTable, "00000146-0000-0000-C000-000000000046");

inline constexpr CLSID CLSID_StdGlobalInterfaceTable = ::com::MakeGuid("00000323-0000-0000-C000-000000000046");

namespace com {

// What creating CLSID_StdGlobalInterfaceTable gives: the one table of the process, as its
// interface iid. The table lives as long as the process; its references are not counted.
HRESULT CreateStdGlobalInterfaceTable(REFIID iid, void** object);

} // namespace com

// Declaration forms, OLE text types and the result codes that only the COM layer gives.
#pragma once

#include "win/WinError.h"
#include "win/WinTypes.h"

// One calling convention on this platform: the forms stay so that interface declarations read as usual.
// Marks code and data of which every module (server library or program) linking this layer keeps
// its own copy, never bound to another module's.
#define COM_MODULE_LOCAL __attribute__((visibility("hidden")))

#define STDMETHODCALLTYPE
#define STDMETHOD(method) virtual HRESULT STDMETHODCALLTYPE method
#define STDMETHOD_(type, method) virtual type STDMETHODCALLTYPE method
#define STDMETHODIMP HRESULT STDMETHODCALLTYPE
#define STDMETHODIMP_(type) type STDMETHODCALLTYPE
#define PURE = 0

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using DATE = double;
using VARIANT_BOOL = SHORT;
using DISPID = LONG;

#define VARIANT_TRUE (static_cast<VARIANT_BOOL>(-1))
#define VARIANT_FALSE (static_cast<VARIANT_BOOL>(0))
#define NOERROR 0L

// Server contexts of CoCreateInstance; only in-process servers exist here.
enum CLSCTX : DWORD {
    CLSCTX_INPROC_SERVER = 0x1,
    CLSCTX_INPROC_HANDLER = 0x2,
    CLSCTX_LOCAL_SERVER = 0x4,
    CLSCTX_REMOTE_SERVER = 0x10,
    CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
    CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
    CLSCTX_ALL = CLSCTX_SERVER | CLSCTX_INPROC_HANDLER,
};

enum COINIT : DWORD {
    COINIT_MULTITHREADED = 0x0,
    COINIT_APARTMENTTHREADED = 0x2,
};

#define CO_E_CLASSSTRING (static_cast<HRESULT>(0x800401F3L))
#define RPC_E_CHANGED_MODE (static_cast<HRESULT>(0x80010106L))
#define TYPE_E_ELEMENTNOTFOUND (static_cast<HRESULT>(0x8002802BL))

// Object creation by class identifier: thread initialisation, the class objects of in-process
// servers found in the registry store and loaded on first use, and ProgID lookup.
#pragma once

#include "com/Unknown.h"

// Counts per thread: S_OK for the first call, S_FALSE for further ones, RPC_E_CHANGED_MODE when
// a thread asks for the other model than it has. Creation does not depend on it: every thread
// may create objects, as threads of the platform's shared apartment may.
HRESULT CoInitialize(LPVOID reserved);
HRESULT CoInitializeEx(LPVOID reserved, DWORD coInit);
void CoUninitialize();

// Reads HKEY_CLASSES_ROOT\CLSID\{clsid}\InprocServer32, loads that library once per process and
// asks its DllGetClassObject. REGDB_E_CLASSNOTREG for a class not registered, CO_E_DLLNOTFOUND for
// a library that does not load, CO_E_ERRORINDLL for one without DllGetClassObject.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, LPVOID serverInfo, REFIID iid, LPVOID* object);
HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD context, REFIID iid, LPVOID* object);
// HKEY_CLASSES_ROOT\<ProgID>\CLSID; CO_E_CLASSSTRING for a ProgID not registered.
HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID clsid);

// The signatures of a server's exports.
using DllGetClassObjectFunction = HRESULT (*)(REFCLSID clsid, REFIID iid, LPVOID* object);
using DllRegisterServerFunction = HRESULT (*)();

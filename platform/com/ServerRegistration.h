// What an in-process server exports: its class objects (DllGetClassObject) and its registration
// (DllRegisterServer, DllUnregisterServer) under HKEY_CLASSES_ROOT, from one table of its classes.
//
//     constexpr com::ClassEntry kClasses[] = {
//         com::ClassEntryOf<CVardo>("Vardo Class", "VARDOinterface.Vardo.1", "VARDOinterface.Vardo",
//                                   com::Threading::Both),
//     };
#pragma once

#include "com/CComClassFactory.h"
#include "com/CComCoClass.h"

#include <span>
#include <string>

namespace com {

enum class Threading { Apartment, Both };

// What a container's insert dialog and tool box read of a control class, beside its class keys.
struct ControlKeys {
    UINT toolboxBitmap;  // the module's bitmap resource shown in a tool box
    DWORD miscStatus;    // the OLEMISC flags of the content aspect, written as decimal text
    const char* version; // the type library's version, "1.1"
};

struct ClassEntry {
    const CLSID* clsid;
    HRESULT (*getClassObject)(REFIID iid, void** object);
    const char* description;              // the class text, "<Name> Class"
    const char* progId;                   // versioned, "<Library>.<Name>.1"
    const char* versionIndependentProgId; // "<Library>.<Name>"; null for a class without one
    Threading threading;
    const ControlKeys* control; // null for a class that is no control
};

// The entry of a CComCoClass-derived class T.
template <class T>
constexpr ClassEntry ClassEntryOf(const char* description, const char* progId, const char* versionIndependentProgId,
                                  Threading threading, const ControlKeys* control = nullptr) {
    return {T::kClsid, &CComClassFactory<T>::GetClassObject, description, progId, versionIndependentProgId, threading,
            control};
}

struct TypeLibEntry {
    const GUID* libid;
    WORD major;
    WORD minor;
    LCID locale;
    const char* helpString;
};

struct ServerInfo {
    std::span<const ClassEntry> classes;
    const TypeLibEntry* typeLib; // null for a server without type library
};

// The class factory of a listed class; CLASS_E_CLASSNOTAVAILABLE for any other identifier.
HRESULT GetClassObject(const ServerInfo& server, REFCLSID clsid, REFIID iid, void** object);

// Writes, for every class, HKCR\<ProgID> and HKCR\<VersionIndependentProgID> (class text, CLSID,
// CurVer) and HKCR\CLSID\{clsid} (class text, ProgID, VersionIndependentProgID, Programmable,
// InprocServer32 = this module's path with ThreadingModel, TypeLib), each replaced as a whole;
// a class without a version-independent ProgID gets neither that key nor its value; a control
// class also gets Control, Insertable, MiscStatus, ToolboxBitmap32 ("<module path>, <id>") and
// Version. Then the type library under HKCR\TypeLib\{libid}\<major.minor>. The failing HRESULT,
// else S_OK.
COM_MODULE_LOCAL HRESULT RegisterServer(const ServerInfo& server);
// Removes the same keys; HKCR\CLSID itself stays.
COM_MODULE_LOCAL HRESULT UnregisterServer(const ServerInfo& server);
// The file of the module (server library or program) that this call is linked into.
COM_MODULE_LOCAL std::string ModulePath();

} // namespace com

// The four exports of an in-process server over its ServerInfo, written once in the server.
#define COM_SERVER_EXPORTS(server)                                                                                     \
    extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid,            \
                                                                                LPVOID* object) {                      \
        return ::com::GetClassObject(server, clsid, iid, object);                                                      \
    }                                                                                                                  \
    extern "C" __attribute__((visibility("default"))) HRESULT DllCanUnloadNow() {                                      \
        return ::com::ModuleLock::CanUnloadNow();                                                                      \
    }                                                                                                                  \
    extern "C" __attribute__((visibility("default"))) HRESULT DllRegisterServer() {                                    \
        return ::com::RegisterServer(server);                                                                          \
    }                                                                                                                  \
    extern "C" __attribute__((visibility("default"))) HRESULT DllUnregisterServer() {                                  \
        return ::com::UnregisterServer(server);                                                                        \
    }

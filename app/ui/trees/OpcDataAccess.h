// What the OPC server tree uses of the OPC Data Access interface standard: the server's status
// block and state codes, and the server interface through which it is asked for them. The
// layout is the standard's; only GetStatus is called.
#pragma once

#include "com/Unknown.h"
#include "win/WinBase.h"

enum OPCSERVERSTATE {
    OPC_STATUS_RUNNING = 1,
    OPC_STATUS_FAILED = 2,
    OPC_STATUS_NOCONFIG = 3,
    OPC_STATUS_SUSPENDED = 4,
    OPC_STATUS_TEST = 5,
    OPC_STATUS_COMM_FAULT = 6,
};

struct OPCSERVERSTATUS {
    FILETIME ftStartTime;
    FILETIME ftCurrentTime;
    FILETIME ftLastUpdateTime;
    OPCSERVERSTATE dwServerState;
    DWORD dwGroupCount;
    DWORD dwBandWidth;
    WORD wMajorVersion;
    WORD wMinorVersion;
    WORD wBuildNumber;
    WORD wReserved;
    LPWSTR szVendorInfo;
};

struct IOPCServer : IUnknown {
    STDMETHOD(AddGroup)(LPCWSTR name, BOOL active, DWORD updateRate, DWORD clientGroup, LONG* timeBias,
                        float* deadband, DWORD locale, DWORD* serverGroup, DWORD* revisedUpdateRate, REFIID riid,
                        IUnknown** unknown) PURE;
    STDMETHOD(GetErrorString)(HRESULT error, DWORD locale, LPWSTR* text) PURE;
    STDMETHOD(GetGroupByName)(LPCWSTR name, REFIID riid, IUnknown** unknown) PURE;
    STDMETHOD(GetStatus)(OPCSERVERSTATUS** status) PURE;
    STDMETHOD(RemoveGroup)(DWORD serverGroup, BOOL force) PURE;
    STDMETHOD(CreateGroupEnumerator)(DWORD scope, REFIID riid, IUnknown** unknown) PURE;

protected:
    ~IOPCServer() = default;
};
DECLARE_INTERFACE_IID(IOPCServer, "39C13A4D-011E-11D0-9675-0020AFD8ADB3");

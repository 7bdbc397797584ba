// The ATL module of a program: its instance, its main thread, its lock count, the class objects
// of its object map and its registration from "REGISTRY" resources (registry scripts, see
// RegistryScript.h). No other program can reach a local server's class objects on this
// platform, so the object map may only be empty: a map that names classes is refused.
#pragma once

#include "com/ComDefs.h"
#include "com/Guid.h"

#include <atomic>

struct _ATL_OBJMAP_ENTRY {
    const CLSID* pclsid; // null ends the map
};

#define BEGIN_OBJECT_MAP(x) static _ATL_OBJMAP_ENTRY x[] = {
#define END_OBJECT_MAP()                                                                                               \
    { nullptr }                                                                                                        \
    }                                                                                                                  \
    ;

class CComModule {
public:
    CComModule() = default;
    virtual ~CComModule() = default;
    CComModule(const CComModule&) = delete;
    CComModule& operator=(const CComModule&) = delete;

    // E_NOTIMPL for a map that names classes.
    HRESULT Init(_ATL_OBJMAP_ENTRY* objectMap, HINSTANCE instance, const GUID* libId = nullptr);
    void Term();

    virtual LONG Lock();
    virtual LONG Unlock();
    LONG GetLockCount() const { return m_nLockCnt; }

    // Runs the registry script of resource `id` (type "REGISTRY") of the resource instance;
    // %MODULE% stands for the program's file. The resource's absence is
    // HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND).
    HRESULT UpdateRegistryFromResource(UINT id, BOOL bRegister);
    // The classes of the map: none, so nothing to write.
    HRESULT RegisterServer(BOOL bRegTypeLib = FALSE, const CLSID* pCLSID = nullptr);
    HRESULT RegisterClassObjects(DWORD dwClsContext, DWORD dwFlags);
    HRESULT RevokeClassObjects();

    HINSTANCE m_hInst = nullptr;
    HINSTANCE m_hInstResource = nullptr;
    DWORD m_dwMainThreadID = 0;
    _ATL_OBJMAP_ENTRY* m_pObjMap = nullptr;

protected:
    std::atomic<LONG> m_nLockCnt{0};
};

#define REGCLS_SINGLEUSE 0u
#define REGCLS_MULTIPLEUSE 1u

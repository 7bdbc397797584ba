#include "com/CComModule.h"

#include "com/RegistryScript.h"
#include "win/Module.h"
#include "win/ResourceBytes.h"
#include "win/WinBase.h"

#include <string>

namespace {

bool NamesClasses(const _ATL_OBJMAP_ENTRY* map) {
    return map != nullptr && map->pclsid != nullptr;
}

} // namespace

HRESULT CComModule::Init(_ATL_OBJMAP_ENTRY* objectMap, HINSTANCE instance, const GUID*) {
    if (NamesClasses(objectMap))
        return E_NOTIMPL;
    m_pObjMap = objectMap;
    m_hInst = instance;
    m_hInstResource = instance;
    m_dwMainThreadID = GetCurrentThreadId();
    return S_OK;
}

void CComModule::Term() {
    m_pObjMap = nullptr;
}

LONG CComModule::Lock() {
    return ++m_nLockCnt;
}

LONG CComModule::Unlock() {
    return --m_nLockCnt;
}

HRESULT CComModule::UpdateRegistryFromResource(UINT id, BOOL bRegister) {
    HRSRC found = FindResource(m_hInstResource, MAKEINTRESOURCE(id), "REGISTRY");
    const auto* script = static_cast<const win::NamedTypeResource*>(win::ResourceData(found));
    if (script == nullptr)
        return HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND);
    const std::string text(reinterpret_cast<const char*>(script->bytes), script->size);
    return com::RegistryScript::Run(text, bRegister != FALSE, {{"MODULE", win::ProgramFile()}});
}

HRESULT CComModule::RegisterServer(BOOL, const CLSID*) {
    return NamesClasses(m_pObjMap) ? E_NOTIMPL : S_OK;
}

HRESULT CComModule::RegisterClassObjects(DWORD, DWORD) {
    return NamesClasses(m_pObjMap) ? E_NOTIMPL : S_OK;
}

HRESULT CComModule::RevokeClassObjects() {
    return S_OK;
}

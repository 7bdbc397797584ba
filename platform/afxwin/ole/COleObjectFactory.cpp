/*
 * Keeps a list of the living factories, which add and remove themselves, and writes their classes
 * to the registry store on request.
 */
#include "afxwin/ole/COleObjectFactory.h"

#include "afxwin/ole/ClassesKeys.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(COleObjectFactory, CCmdTarget)

COleObjectFactory::COleObjectFactory(REFCLSID clsid, CRuntimeClass* pRuntimeClass, BOOL bMultiInstance,
                                     LPCSTR lpszProgID)
    : m_clsid(clsid), m_pRuntimeClass(pRuntimeClass), m_bMultiInstance(bMultiInstance),
      m_strProgID(lpszProgID != nullptr ? lpszProgID : "") {
    Factories().push_back(this);
}

COleObjectFactory::~COleObjectFactory() {
    std::vector<COleObjectFactory*>& factories = Factories();
    factories.erase(std::remove(factories.begin(), factories.end(), this), factories.end());
}

std::vector<COleObjectFactory*>& COleObjectFactory::Factories() {
    // Created on first use, so factories that are static objects can enter themselves whatever the
    // initialization order of their source files.
    static std::vector<COleObjectFactory*> factories;
    return factories;
}

BOOL COleObjectFactory::RegisterAll() {
    return TRUE;
}

BOOL COleObjectFactory::UpdateRegistryAll(BOOL bRegister) {
    BOOL written = TRUE;
    for (COleObjectFactory* factory : Factories())
        written = factory->UpdateRegistry(bRegister) && written;
    return written;
}

BOOL COleObjectFactory::UpdateRegistry(BOOL bRegister) {
    if (!bRegister)
        return FALSE;
    // A factory without a ProgID counts as written, so it does not spoil the result of
    // UpdateRegistryAll.
    return m_strProgID.IsEmpty() || WriteServerClass(m_strProgID, m_strProgID);
}

BOOL COleObjectFactory::WriteServerClass(const CString& progId, const CString& name) const {
    const CString classKey = CString("CLSID\\") + com::GuidToString(m_clsid).c_str();
    // The chain stops at the first key that cannot be written, and the keys before it stay in
    // place.
    return afxwin::SetClassesText(classKey, name) && afxwin::SetClassesText(classKey + "\\ProgID", progId) &&
           afxwin::SetClassesText(classKey + "\\LocalServer32", afxwin::QuotedProgramFile()) &&
           afxwin::SetClassesText(progId, name) &&
           afxwin::SetClassesText(progId + "\\CLSID", com::GuidToString(m_clsid).c_str());
}

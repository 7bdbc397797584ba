#include "afx/CObject.h"

#include <cstring>

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

namespace {

// Each shared library that links this layer holds its own copy of a class's record, so a
// record from another module is recognised by its class name.
bool IsSameClass(const CRuntimeClass* a, const CRuntimeClass* b) {
    return a == b || std::strcmp(a->m_lpszClassName, b->m_lpszClassName) == 0;
}

} // namespace

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const {
    if (!baseClass)
        return FALSE;
    for (const CRuntimeClass* runtimeClass = this; runtimeClass; runtimeClass = runtimeClass->m_pBaseClass)
        if (IsSameClass(runtimeClass, baseClass))
            return TRUE;
    return FALSE;
}

CRuntimeClass* CObject::GetRuntimeClass() const {
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return runtimeClass && GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

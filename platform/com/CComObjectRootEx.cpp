#include "com/CComObjectRootEx.h"

namespace com {

HRESULT QueryInterfaceFromMap(void* self, const InterfaceMapEntry* entries, REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (entries == nullptr || entries->iid == nullptr)
        return E_NOINTERFACE;
    if (iid == IID_IUnknown)
        return entries->query(self, *entries->iid, object);
    for (const InterfaceMapEntry* entry = entries; entry->iid != nullptr; ++entry) {
        if (*entry->iid == iid && entry->query(self, iid, object) == S_OK)
            return S_OK;
    }
    return E_NOINTERFACE;
}

} // namespace com

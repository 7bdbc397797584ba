#include "afxwin/gdi/CGdiObject.h"

#include "afxwin/gdi/DeviceContext.h"
#include "afxwin/gdi/GdiTable.h"

#include <map>
#include <memory>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace {

std::map<HGDIOBJ, CGdiObject*>& Owners() {
    static auto& owners = *new std::map<HGDIOBJ, CGdiObject*>; // lives as long as the process
    return owners;
}

std::map<HGDIOBJ, std::unique_ptr<CGdiObject>>& Temporaries() {
    static auto& temporaries = *new std::map<HGDIOBJ, std::unique_ptr<CGdiObject>>; // lives as long as the process
    return temporaries;
}

} // namespace

CGdiObject::~CGdiObject() {
    auto owner = Owners().find(m_hObject);
    if (owner != Owners().end() && owner->second == this)
        DeleteObject(); // temporaries own nothing
}

HGDIOBJ CGdiObject::GetSafeHandle() const {
    const auto* self = reinterpret_cast<const CGdiObject*>(reinterpret_cast<std::uintptr_t>(this));
    return self != nullptr ? self->m_hObject : nullptr;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (hObject == nullptr || m_hObject != nullptr)
        return FALSE;
    m_hObject = hObject;
    Owners()[hObject] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ handle = m_hObject;
    if (handle != nullptr)
        Owners().erase(handle);
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject() {
    HGDIOBJ handle = Detach();
    return handle != nullptr && ::DeleteObject(handle);
}

BOOL CGdiObject::CreateStockObject(int index) {
    return Attach(GetStockObject(index));
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    if (hObject == nullptr || afxwin::GdiTable::Find(hObject) == nullptr)
        return nullptr;
    auto owner = Owners().find(hObject);
    if (owner != Owners().end())
        return owner->second;
    auto& temporary = Temporaries()[hObject];
    if (!temporary) {
        temporary = std::make_unique<CGdiObject>();
        temporary->m_hObject = hObject; // not owned: the temporary never deletes it
    }
    return temporary.get();
}

BOOL DeleteObject(HGDIOBJ object) {
    // A bitmap deleted while a DC still draws into it takes the DC's drawing along.
    if (afxwin::GdiRecord* record = afxwin::GdiTable::Find(object);
        record != nullptr && record->kind == afxwin::GdiKind::Bitmap && !record->stock)
        afxwin::DeviceContext::ReleaseImage(&record->image);
    Temporaries().erase(object);
    return afxwin::GdiTable::Remove(object) ? TRUE : FALSE;
}

#include "afxwin/gdi/CGdiObject.h"

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/gdi/CRgn.h"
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

// The temporary for a handle has the class of the handle's kind, so that each class's FromHandle
// hands out an object that really is of that class.
std::unique_ptr<CGdiObject> TemporaryOfKind(afxwin::GdiKind kind) {
    switch (kind) {
    case afxwin::GdiKind::Pen:
        return std::make_unique<CPen>();
    case afxwin::GdiKind::Brush:
        return std::make_unique<CBrush>();
    case afxwin::GdiKind::Font:
        return std::make_unique<CFont>();
    case afxwin::GdiKind::Bitmap:
        return std::make_unique<CBitmap>();
    case afxwin::GdiKind::Region:
        return std::make_unique<CRgn>();
    }
    return std::make_unique<CGdiObject>();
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
    return FromHandleOf(hObject, RUNTIME_CLASS(CGdiObject));
}

CGdiObject* CGdiObject::FromHandleOf(HGDIOBJ hObject, const CRuntimeClass* pClass) {
    afxwin::GdiRecord* record = hObject != nullptr ? afxwin::GdiTable::Find(hObject) : nullptr;
    if (record == nullptr)
        return nullptr;
    if (auto owner = Owners().find(hObject); owner != Owners().end() && owner->second->IsKindOf(pClass))
        return owner->second;
    auto& temporary = Temporaries()[hObject];
    if (!temporary) {
        temporary = TemporaryOfKind(record->kind);
        temporary->m_hObject = hObject; // not owned: the temporary never deletes it
    }
    return temporary->IsKindOf(pClass) ? temporary.get() : nullptr;
}

void CGdiObject::DeleteTempMap() {
    // A stock object is never deleted, so its object stays too: code that keeps a new DC's old
    // (stock) object to select it back at the end finds it however many idle passes came between.
    std::erase_if(Temporaries(), [](const auto& temporary) {
        const afxwin::GdiRecord* record = afxwin::GdiTable::Find(temporary.first);
        return record == nullptr || !record->stock;
    });
}

BOOL DeleteObject(HGDIOBJ object) {
    // A bitmap deleted while a DC still draws into it takes the DC's drawing along.
    if (afxwin::GdiRecord* record = afxwin::GdiTable::Find(object);
        record != nullptr && record->kind == afxwin::GdiKind::Bitmap && !record->stock)
        afxwin::DeviceContext::ReleaseImage(&record->image);
    // A temporary may still be in its caller's hands: it forgets the handle and goes at idle.
    if (auto temporary = Temporaries().find(object); temporary != Temporaries().end())
        temporary->second->m_hObject = nullptr;
    return afxwin::GdiTable::Remove(object) ? TRUE : FALSE;
}

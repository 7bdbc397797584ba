// The base of pens, brushes, fonts and bitmaps: owns its handle and deletes it with itself.
#pragma once

#include "afx/CObject.h"
#include "afxwin/gdi/GdiTypes.h"

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;

    HGDIOBJ m_hObject = nullptr;
    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const; // null for a null object pointer

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    BOOL CreateStockObject(int index);
    // A brush's pattern is laid on each device's own grid whenever it is used, so there is no
    // origin to reset: TRUE for any object.
    BOOL UnrealizeObject() { return m_hObject != nullptr; }

    // The object for a handle: its owner, else a temporary object of the handle's kind (a CPen
    // for a pen, a CFont for a font ...), which lives until the next idle pass (DeleteTempMap).
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    // The idle pass: the temporary objects go, but for those of stock objects.
    static void DeleteTempMap();

protected:
    // FromHandle for a class that asks for objects of its own: the owner if it is a `pClass`,
    // else the temporary if that is one; null for a handle of another kind.
    static CGdiObject* FromHandleOf(HGDIOBJ hObject, const CRuntimeClass* pClass);
};

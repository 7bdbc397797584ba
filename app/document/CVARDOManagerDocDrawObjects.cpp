// The drawn objects of the program view's sheets: painting, hit-testing, look-ups and the list.
#include "app/document/CVARDOManagerDoc.h"

#include "afxwin/gdi/CDC.h"
#include "app/core/Guard.h"
#include "app/document/CVARDODrawObject.h"
#include "app/document/IVARDOSheetView.h"

#include <cstring>

namespace {

// Folding keeps the length of a text, and a text spelt alike needs none: the look-ups over every
// object fold only where the case may be all that differs.
bool SameTextNoCase(const CString& text, const char* other) {
    return static_cast<std::size_t>(text.GetLength()) == std::strlen(other) &&
           (std::strcmp(text, other) == 0 || text.CompareNoCase(other) == 0);
}

bool IsType(const CVARDODrawObject& object, const char* type) {
    return SameTextNoCase(object.GetObjectType(), type);
}

bool IsEntryBox(const CVARDODrawObject& object) {
    return IsType(object, "TYPE_INPUT");
}

// Whether the object lies on the sheet whose tab reads `tabText` (the sheet index plus 1).
bool OnSheet(const CVARDODrawObject& object, const CString& tabText) {
    CString sheet;
    sheet.Format("%i", object.GetZPosition() + 1);
    return sheet.CompareNoCase(tabText) == 0;
}

} // namespace

void CVARDOManagerDoc::Draw(CDC* pDC, IVARDOSheetView* view) {
    vardo::Guarded("CVARDOManagerDoc::Draw", [&] {
        if (pDC == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::Draw - Invalid DC");
            return;
        }
        if (view == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::Draw - Invalid view");
            return;
        }
        const int activeTab = view->GetActiveFolderTabItem();
        const int zoom = view->GetDCZoom(); // 1000 while printing, the screen zoom otherwise
        for (POSITION position = m_objects.GetHeadPosition(); position != nullptr;) {
            CVARDODrawObject* object = m_objects.GetNext(position);
            if (object == nullptr)
                continue;
            if (IsType(*object, "TABLE_TITLE")) {
                object->Draw(pDC, zoom);
            } else if (IsType(*object, "TABLE_CELL")) {
                object->SetTrackerState(view->IsSelectedCell(object));
                object->Draw(pDC, zoom);
            } else if (object->GetZPosition() == activeTab) {
                if (view->IsSheetActive() && !pDC->IsPrinting() && view->IsSelected(object)) {
                    object->SetTrackerState(1);
                    object->DrawTracker(pDC, 1, zoom);
                }
                object->Draw(pDC, zoom);
            }
        }
    });
}

void CVARDOManagerDoc::InvalidateAllObjects(IVARDOSheetView* view) {
    vardo::Guarded("CVARDOManagerDoc::InvalidateAllObjects", [&] {
        if (view == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::InvalidateAllObjects - Invalid view");
            return;
        }
        CDC* dc = view->ProgramView().GetSafeHwnd() != nullptr ? view->GetDC() : nullptr;
        if (dc == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::InvalidateAllObjects - Invalid DC");
            return;
        }
        for (POSITION position = m_objects.GetHeadPosition(); position != nullptr;) {
            if (CVARDODrawObject* object = m_objects.GetNext(position))
                object->Draw(dc, view->GetZoom());
        }
        view->ReleaseDC(dc);
    });
}

CVARDODrawObject* CVARDOManagerDoc::ObjectAt(CPoint& point) {
    return vardo::Guarded(
        "CVARDOManagerDoc::ObjectAt", static_cast<CVARDODrawObject*>(nullptr), [&]() -> CVARDODrawObject* {
            if (m_pView == nullptr) {
                vardo::LogFailure("CVARDOManagerDoc::ObjectAt - Invalid view");
                return nullptr;
            }
            const CString tabText = m_pView->GetActiveFolderTabItemPosition();
            const CRect rect(point.x, point.y, point.x + 1, point.y + 1);
            // Topmost first: the list is painted head to tail.
            for (POSITION position = m_objects.GetTailPosition(); position != nullptr;) {
                CVARDODrawObject* object = m_objects.GetPrev(position);
                if (object == nullptr) {
                    vardo::LogFailure("CVARDOManagerDoc::ObjectAt - Failed to get object from collection");
                    return nullptr;
                }
                if (!object->Intersects(rect))
                    continue;
                if ((IsEntryBox(*object) && OnSheet(*object, tabText)) || IsType(*object, "TABLE_CELL"))
                    return object;
            }
            return nullptr;
        });
}

CVARDODrawObject* CVARDOManagerDoc::GetObjectWithId(CString id) {
    return vardo::Guarded(
        "CVARDOManagerDoc::GetObjectWithId", static_cast<CVARDODrawObject*>(nullptr), [&]() -> CVARDODrawObject* {
            if (id.IsEmpty()) {
                vardo::LogFailure("CVARDOManagerDoc::GetObjectWithId - Empty object ID");
                return nullptr;
            }
            for (POSITION position = m_objects.GetHeadPosition(); position != nullptr;) {
                CVARDODrawObject* object = m_objects.GetNext(position);
                if (object != nullptr && IsEntryBox(*object) && object->GetId().CompareNoCase(id) == 0)
                    return object;
            }
            return nullptr;
        });
}

template <class Match> CVARDODrawObject* CVARDOManagerDoc::FirstEntryBox(const char* operation, Match&& match) {
    for (POSITION position = m_objects.GetHeadPosition(); position != nullptr;) {
        CVARDODrawObject* object = m_objects.GetNext(position);
        if (object == nullptr) {
            vardo::LogFailure(CString(operation) + " - Failed to get object from collection");
            return nullptr;
        }
        if (IsEntryBox(*object) && match(*object))
            return object;
    }
    return nullptr;
}

CVARDODrawObject* CVARDOManagerDoc::GetObjectWithTableId(CString tableId) {
    const char* operation = "CVARDOManagerDoc::GetObjectWithTableId";
    return vardo::Guarded(operation, static_cast<CVARDODrawObject*>(nullptr), [&] {
        bool usable = true;
        CVARDODrawObject* found = m_entryBoxes.WithTableId(m_objects, tableId, usable);
        return usable ? found : FirstEntryBox(operation, [&](const CVARDODrawObject& object) {
            return SameTextNoCase(object.GetTableId(), tableId);
        });
    });
}

CVARDODrawObject* CVARDOManagerDoc::GetObjectWithXYZPosition(int& x, int& y, int& z) {
    const char* operation = "CVARDOManagerDoc::GetObjectWithXYZPosition";
    return vardo::Guarded(operation, static_cast<CVARDODrawObject*>(nullptr), [&] {
        bool usable = true;
        CVARDODrawObject* found = m_entryBoxes.WithPosition(m_objects, x, y, z, usable);
        return usable ? found : FirstEntryBox(operation, [&](const CVARDODrawObject& object) {
            return object.GetXPosition() == x && object.GetYPosition() == y && object.GetZPosition() == z;
        });
    });
}

int CVARDOManagerDoc::GetCountInputsInSelectedTable(IVARDOSheetView* view) {
    const CString tabText = view->GetActiveFolderTabItemPosition();
    int count = 0;
    for (POSITION position = m_objects.GetHeadPosition(); position != nullptr;) {
        const CVARDODrawObject* object = m_objects.GetNext(position);
        if (object == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::GetCountInputsInSelectedTable - Failed to get object from collection");
            return -1;
        }
        if (IsEntryBox(*object) && OnSheet(*object, tabText))
            ++count;
    }
    return count;
}

void CVARDOManagerDoc::Add(CVARDODrawObject* object) {
    vardo::Guarded("CVARDOManagerDoc::Add", [&] {
        if (object == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::Add - Invalid object to add");
            return;
        }
        if (m_pView == nullptr && GetView() == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::Add - Invalid view");
            return;
        }
        object->SetDocument(this);
        object->SetView(m_pView);
        if (IsEntryBox(*object) && !CanAddEntryBox(*object))
            return;
        m_objects.AddTail(object);
        m_entryBoxes.Added(m_objects, object);
        SetModifiedFlag(TRUE);
    });
}

bool CVARDOManagerDoc::CanAddEntryBox(CVARDODrawObject& object) {
    if (object.GetTableId().IsEmpty()) {
        vardo::LogFailure("CVARDOManagerDoc::Add - Object table ID is empty");
        return false;
    }
    if (const CVARDODrawObject* existing = GetObjectWithTableId(object.GetTableId())) {
        CString text;
        text.Format("CVARDOManagerDoc::Add - Already exists command with table ID: %s and Name: %s",
                    existing->GetTableId().GetString(), existing->GetName().GetString());
        vardo::LogFailure(text);
        return false;
    }
    int x = object.GetXPosition();
    int y = object.GetYPosition();
    int z = object.GetZPosition();
    if (const CVARDODrawObject* existing = GetObjectWithXYZPosition(x, y, z)) {
        CString text;
        text.Format("CVARDOManagerDoc::Add - Already exists command with table table XYZ position: lXPosition = %i, "
                    "lYPosition = %i, lZPosition = %i ID: %s and Name: %s",
                    x, y, z, existing->GetTableId().GetString(), existing->GetName().GetString());
        vardo::LogFailure(text);
        return false;
    }
    return true;
}

void CVARDOManagerDoc::Remove(CVARDODrawObject* object) {
    vardo::Guarded("CVARDOManagerDoc::Remove", [&] {
        if (m_pView == nullptr) {
            vardo::LogFailure("CVARDOManagerDoc::Remove - Invalid view");
            return;
        }
        if (POSITION position = m_objects.Find(object))
            m_objects.RemoveAt(position);
        m_entryBoxes.Invalidate();
        SetModifiedFlag(TRUE);
        m_pView->Remove(object);
    });
}

void CVARDOManagerDoc::RemoveAll() {
    vardo::Guarded("CVARDOManagerDoc::RemoveAll", [&] {
        for (POSITION position = m_objects.GetHeadPosition(); position != nullptr;) {
            CVARDODrawObject* object = m_objects.GetNext(position);
            if (object == nullptr)
                continue;
            Remove(object);
            object->Remove();
        }
        m_objects.RemoveAll();
        m_entryBoxes.Invalidate();
    });
}

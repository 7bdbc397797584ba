// What the work on the command boxes of the sheets asks of the view that shows them: the document
// with the boxes, the selection and the current tab, the layout of the cells, and
// the repaints. The program view implements it.
#pragma once

#include "afx/CObList.h"
#include "afx/CString.h"
#include "afx/CTypedPtrList.h"
#include "win/WinTypes.h"

class CVARDODrawObject;
class CVARDOManagerDoc;

class IVARDOSheetCommandHost {
public:
    // The view's own document; null before it has one.
    virtual CVARDOManagerDoc* ShownDocument() = 0;
    virtual const CTypedPtrList<CObList, CVARDODrawObject*>& GetSelection() const = 0;
    virtual BOOL IsSelected(CVARDODrawObject* object) = 0;
    // Empty when there is no tab.
    virtual CString GetActiveFolderTabItemPosition() = 0;
    // The cells recomputed from the view's size.
    virtual void CalculateTableItem() = 0;
    // The box moves to its entry's cell; FALSE when the entry's cell is off the grid.
    virtual BOOL UpdateObjPosFromEntry(CVARDODrawObject* object) = 0;
    virtual void InvalObj(CVARDODrawObject* object) = 0;
    // Null before the view's window exists.
    virtual HWND GetSafeHwnd() const = 0;
    virtual void Invalidate(BOOL bErase = TRUE) = 0;

protected:
    ~IVARDOSheetCommandHost() = default;
};

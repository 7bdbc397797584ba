// What the entries made by a drop on the sheet ask of the view that shows them: the document
// with the boxes, the current tab and its program, an entry of a type made in a cell and the box
// of an entry, the end of a running drag, and the repaints. The program view implements it.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDODrawObject;
class CVARDOManagerDoc;
class CVARDOWorkTableEntry;

class IVARDODroppedEntryHost {
public:
    // The view's own document; null before it has one.
    virtual CVARDOManagerDoc* ShownDocument() = 0;
    // The current tab and its program's unique ID; -1 and empty when there is no tab.
    virtual int GetActiveFolderTabItem() = 0;
    virtual CString GetActiveFolderTabItemProgramId() = 0;
    // A new entry of `strType` and its box in cell `nCellIndex` of the current program; null
    // when it cannot be made.
    virtual CVARDODrawObject* CreateNewInputWithTypeInRect(const CString& strType, int nCellIndex,
                                                           BOOL bNameByColumn) = 0;
    // The box of `entry` in cell `nCell` of the sheet `nZ`; null when the document refuses it.
    virtual CVARDODrawObject* CreateEntryBox(CVARDOWorkTableEntry* entry, int nCell, int nZ) = 0;
    // The entry drags of either tool bar ended.
    virtual void EndDragEntry() = 0;
    virtual void EndDragVE24Entry() = 0;
    virtual void DeselectAll() = 0;
    virtual void InvalObj(CVARDODrawObject* object) = 0;
    virtual void Invalidate(BOOL bErase = TRUE) = 0;

protected:
    ~IVARDODroppedEntryHost() = default;
};

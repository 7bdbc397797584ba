// What the entry clipboard asks of the view that shows the programs: the selection, the current
// tab and its program's ID, the cells, the clone of an entry, the entry added with its box, and the
// removal of the selected boxes. The program view implements it.
#pragma once

#include "afx/CObList.h"
#include "afx/CString.h"
#include "afx/CTypedPtrList.h"
#include "win/WinTypes.h"

#include <memory>

class CVARDODrawObject;
class CVARDOWorkTableEntry;

class IVARDOEntryClipboardHost {
public:
    // The one selected object, null unless exactly one is selected.
    virtual CVARDODrawObject* GetSelectedObject() = 0;
    virtual const CTypedPtrList<CObList, CVARDODrawObject*>& GetSelection() const = 0;
    virtual CVARDODrawObject* GetSelectedCell() const = 0;
    virtual void Select(CVARDODrawObject* object, BOOL bAdd = FALSE) = 0;
    // The current tab and its program's unique ID; -1 and empty when there is no tab.
    virtual int GetActiveFolderTabItem() = 0;
    virtual CString GetActiveFolderTabItemProgramId() = 0;
    // The cells recomputed from the view's size; the entry cell holding the logical point, -1
    // when none.
    virtual void CalculateTableItem() = 0;
    virtual int GetEntryRectIndexFromPoint(int x, int y) = 0;
    virtual CVARDOWorkTableEntry* GetEntryClone(CVARDOWorkTableEntry* source) = 0;
    // The entry added to its program, its box on the cell it ends on; null after the line under
    // `operation`.
    virtual CVARDODrawObject* AddEntryWithBox(const char* operation, std::unique_ptr<CVARDOWorkTableEntry> entry,
                                              int z) = 0;
    // The selected box's entry out of the model, the box out of the selection and the document
    // and deleted; FALSE after `operation`'s line.
    virtual BOOL RemoveSelectedBox(const char* operation, CVARDODrawObject* object) = 0;
    // Deletes the selected entries after asking.
    virtual void OnEditClear() = 0;
    virtual void Invalidate(BOOL bErase = TRUE) = 0;

protected:
    ~IVARDOEntryClipboardHost() = default;
};

// What the removals an action list's entries describe ask of the view that shows the programs:
// the document with the drawn boxes, the tab strip, the programs and the removal of a whole
// program with its tab. The program view implements it.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDOFolderTabCtrl;
class CVARDOManagerDoc;
class CVARDOWorkTableCollection;

class IVARDOEntryRemovalHost {
public:
    // The view's own document; null before it has one.
    virtual CVARDOManagerDoc* ShownDocument() = 0;
    virtual BOOL IsFolderTabCtrlHaveItems() = 0;
    virtual CVARDOFolderTabCtrl* GetFolderTabCtrl() const = 0;
    virtual CVARDOWorkTableCollection* GetWorkTableCollection() = 0;
    virtual BOOL RemoveProgramWithId(CString uniqueId) = 0;

protected:
    ~IVARDOEntryRemovalHost() = default;
};

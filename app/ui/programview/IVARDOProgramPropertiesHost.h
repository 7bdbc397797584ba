// What the property dialogs of the programs ask of the view that shows them: the current tab and
// the tab strip, the clone of the programs they edit, and the sheets rebuilt from the programs
// they leave. The program view implements it.
#pragma once

#include "win/WinTypes.h"

class CVARDOFolderTabCtrl;
class CVARDOWorkTableCollection;

class IVARDOProgramPropertiesHost {
public:
    // The current tab, -1 when there is none.
    virtual int GetActiveFolderTabItem() = 0;
    virtual CVARDOFolderTabCtrl* GetFolderTabCtrl() const = 0;
    // An independent copy the caller owns.
    virtual CVARDOWorkTableCollection* GetProgramCollectionClone(CVARDOWorkTableCollection* source) = 0;
    virtual BOOL UpdateAllPrograms() = 0;
    virtual void SelectFirstProgramItem() = 0;
    virtual void Invalidate(BOOL bErase = TRUE) = 0;

protected:
    ~IVARDOProgramPropertiesHost() = default;
};

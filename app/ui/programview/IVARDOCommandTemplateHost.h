// What the command templates ask of the view that shows the programs: the current tab and its
// program, the selection and the selection of given commands, the clone of an entry, the sheets
// rebuilt from the programs, and the record of the application for a written file. The program
// view implements it.
#pragma once

#include "afx/CObList.h"
#include "afx/CString.h"
#include "afx/CTypedPtrList.h"
#include "win/WinTypes.h"

class CMapStringToString;
class CVARDOAppInfo;
class CVARDODrawObject;
class CVARDOFolderTabCtrl;
class CVARDOWorkTableEntry;

class IVARDOCommandTemplateHost {
public:
    // The current tab's program position and unique ID; empty when there is no tab.
    virtual CString GetActiveFolderTabItemPosition() = 0;
    virtual CString GetActiveFolderTabItemProgramId() = 0;
    virtual BOOL IsFolderTabCtrlHaveItems() = 0;
    virtual CVARDOFolderTabCtrl* GetFolderTabCtrl() const = 0;
    virtual const CTypedPtrList<CObList, CVARDODrawObject*>& GetSelection() const = 0;
    // The entry boxes whose identifier is a key of the map and whose table ID is its value.
    virtual BOOL SelectAllCommands(CMapStringToString& map) = 0;
    virtual CVARDOWorkTableEntry* GetEntryClone(CVARDOWorkTableEntry* source) = 0;
    virtual BOOL UpdateAllPrograms() = 0;
    virtual CVARDOAppInfo* GetApplicationInfo() = 0;

protected:
    ~IVARDOCommandTemplateHost() = default;
};

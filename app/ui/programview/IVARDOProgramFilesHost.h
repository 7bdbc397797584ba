// What the program files ask of the view that shows the programs: the program of the current
// tab, the tabs, the sheets rebuilt from the programs, and the programs of a binary
// program image laid out as a device's. The program view implements it.
#pragma once

#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/WinTypes.h"

class CVARDOWorkTable;

class IVARDOProgramFilesHost {
public:
    // The program of the current tab; null when there is none.
    virtual CVARDOWorkTable* GetSelectedProgram() = 0;
    virtual BOOL IsFolderTabCtrlHaveItems() = 0;
    virtual BOOL RemoveAllProgramsFromView() = 0;
    virtual BOOL UpdateAllPrograms() = 0;
    virtual void SelectFirstProgramItem() = 0;
    virtual BOOL ReadProgramsFromDevice(IWorkingTableSet* set, bool fileMode) = 0;

protected:
    ~IVARDOProgramFilesHost() = default;
};

// What a read-out that fills the sheets asks of the view that holds them, beyond what a read-out
// of the unit asks of any host and what the view gives the windows below it: the document with
// its sheets, the message pump of long readings, the programs shown in place of others, the tab
// strip, the working-table set made from the sheets, the title and the channel programs. The
// program view implements it.
#pragma once

#include "app/device/IVARDOUnitReadoutHost.h"
#include "app/ui/framework/IVARDOProgramView.h"

class CVARDOManagerDoc;
class CVARDOWorkTableCollection;

class IVARDOReadoutHost : public IVARDOProgramView, public IVARDOUnitReadoutHost {
public:
    // Both bases name the connected unit and the programs; the view has one of each.
    using IVARDOUnitReadoutHost::GetConnectedTroviBox;
    using IVARDOUnitReadoutHost::GetWorkTableCollection;
    using IVARDOUnitReadoutHost::HasDeviceFeature;
    using IVARDOUnitReadoutHost::IsDeviceConnected;
    using IVARDOUnitReadoutHost::RemoveAllProgramsFromView;

    // The view's own document, else the running application's.
    virtual CVARDOManagerDoc* GetManagerDocument() = 0;
    // Lets waiting window messages through; FALSE when the application is to quit.
    virtual BOOL PeekAndPump() = 0;
    // `programs` (owned from now on) in place of the view's programs, with their sheets.
    virtual void ShowProgramsInstead(CVARDOWorkTableCollection* programs) = 0;
    // The tab strip's window exists and holds a tab; the current tab, -1 when there is none.
    virtual BOOL IsFolderTabCtrlHaveItems() = 0;
    virtual int GetActiveFolderTabItem() = 0;
    // A new working-table set with one filled server entry per entry box, over all sheets.
    virtual BOOL CreateWorkingTableSetFromFolderTabs(CComPtr<IWorkingTableSet>& set) = 0;
    // The title over the grid with the shown device's name.
    virtual BOOL CreateDeviceTitleInProgramView() = 0;
    // The connected device's channel programs rebuilt from its programs.
    virtual BOOL CreateActiveAndFlashProgramChannelsFromConnectedDevice() = 0;

protected:
    ~IVARDOReadoutHost() = default;
};

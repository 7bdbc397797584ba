// What the read-out driver asks of the view that holds the connected device, beyond what every
// read-out asks: the areas read only by a whole or configuration read-out, the user's answer
// before the shown programs go, the progress and cancel of the read-out and what a cancel gives
// back, the sheets made from what was read, and the main frame with the pages to refresh. The
// program view implements it.
#pragma once

#include "app/ui/readout/CVARDOReadoutSession.h"
#include "app/ui/readout/IVARDOReadoutHost.h"

class IVARDOViewsFrame;

class IVARDOReadoutDriverHost : public IVARDOReadoutHost {
public:
    // ---- The areas only a whole or configuration read-out reads.
    virtual BOOL GetFromConnectedDeviceAllCounterValuesUnits() = 0;
    virtual BOOL GetFromConnectedDeviceConstantsSettings() = 0;
    virtual BOOL GetFromConnectedDeviceHardwareErrorMessageBehaviour() = 0;

    // ---- The read-out's course.
    // FALSE: the user keeps the programs edited in the view and not sent to a unit.
    virtual BOOL AskBeforeReplacingPrograms() = 0;
    virtual CVARDOReadoutSession::Before KeepBeforeReadout() = 0;
    virtual void RestoreAfterCancelledReadout(const CVARDOReadoutSession::Before& before) = 0;
    // The programs now shown are what the unit holds.
    virtual void NoteProgramsAsOnUnit() = 0;
    virtual void ShowReadoutArea(UINT area) = 0;
    virtual bool ReadoutCancelled() = 0;

    // ---- The sheets made from what was read.
    virtual BOOL ReadProgramsFromDevice(IWorkingTableSet* set, bool fileMode) = 0;
    virtual BOOL CreateStandardProgram() = 0;
    virtual BOOL CreateEmptyProgram() = 0;
    // The 22 head cells added to the document.
    virtual BOOL CreateTableForm() = 0;

    // The view's main frame, else the running application's; null without one.
    virtual IVARDOViewsFrame* ReadoutFrame() = 0;

protected:
    ~IVARDOReadoutDriverHost() = default;
};

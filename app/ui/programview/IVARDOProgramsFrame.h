// The frame of the programs tab as the program view sees it: the entry tool bars it shows, docks
// and releases after a drag from them. The programs frame derives from it.
#pragma once

#include "win/WinTypes.h"

class IVARDOProgramsFrame {
public:
    // Show or hide a tool bar once its window exists.
    virtual void ViewEntryToolBar(BOOL bShow) = 0;
    virtual void ViewVE24EntryToolBar(BOOL bShow) = 0;
    // The VE24 entry tool bar after the entry tool bar, in the first edition.
    virtual void DockEntryControlBars() = 0;
    // A drag from the entry tool bar (the VE24 one with `ve24`) has ended: its button no longer
    // shows pressed.
    virtual void ReleaseEntryButton(bool ve24) = 0;

protected:
    IVARDOProgramsFrame() = default;
    IVARDOProgramsFrame(const IVARDOProgramsFrame&) = default;
    IVARDOProgramsFrame& operator=(const IVARDOProgramsFrame&) = default;
    ~IVARDOProgramsFrame() = default;
};

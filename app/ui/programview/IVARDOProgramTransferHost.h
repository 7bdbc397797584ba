// What the transfer of the programs between the sheets and the connected device asks of the view
// that shows them, beyond what a read-out of the device asks: the value timers it stops, the
// sheets as a working table set, and the programs read selected and shown with their values. The
// program view implements it.
#pragma once

#include "app/ui/readout/IVARDOReadoutDriverHost.h"

class IVARDOProgramTransferHost : public IVARDOReadoutDriverHost {
public:
    // The working table set of the sheets, with the connected device's MAC address, left in the
    // document.
    virtual BOOL CreateChannelsFromFolderTabs() = 0;
    virtual void UpdateSelectedProgramValuesFromWorkingTable() = 0;

protected:
    ~IVARDOProgramTransferHost() = default;
};

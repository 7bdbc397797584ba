// The device's network variables as last read from the device, keyed by the variable's ID
// (element NETWORK_VARIABLES). Written in INDEX order from "1" on, so a variable whose INDEX
// leaves a gap, or repeats one, is not written.
#pragma once

#include "app/programs/CVARDONetworkVariable.h"
#include "app/programs/CVARDOVariableCollection.h"

class CVARDONetworkVariableCollection : public CVARDOVariableCollection<CVARDONetworkVariable> {
public:
    CVARDONetworkVariableCollection();

    bool Initialize();
};

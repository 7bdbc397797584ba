// The data tree as the data views see it: once a view has read the connected unit's programs or
// variables into the model, the tree shows the branch again from the model. The data tree
// implements it, so that the data views need nothing of the trees' folder above them.
#pragma once

#include "win/WinTypes.h"

class IVARDODataTreeRefill {
public:
    // Each rebuilds the connected unit's branch from the model; FALSE (logged) when it could not.
    virtual BOOL UpdateFromConnectedDeviceAllPrograms() = 0;
    virtual BOOL UpdateFromConnectedDeviceAllNetworkVariables() = 0;
    virtual BOOL UpdateFromConnectedDeviceAllGlobalVariables() = 0;

protected:
    IVARDODataTreeRefill() = default;
    IVARDODataTreeRefill(const IVARDODataTreeRefill&) = default;
    IVARDODataTreeRefill& operator=(const IVARDODataTreeRefill&) = default;
    ~IVARDODataTreeRefill() = default;
};
